/*
 * Checks that writing a component to JSON gathers the fields of its own class and its bases, and
 * that a second registration for a type takes the first one's place. Lamp's writer is registered
 * by a namespace-scope object before the tests run, while Beacon and Stone get theirs inside the
 * tests, into the same static registry.
 */
#include "engine/inspect/StateWriters.h"

#include <gtest/gtest.h>

namespace fp {
namespace {

class Lamp : public Component {
public:
    float brightness = 0.5f;
};
class Beacon : public Lamp {
public:
    int charge = 3;
};
class Stone : public Component {};

StateWriter<Lamp> lampFields([](const Lamp& l, nlohmann::json& out) {
    out["brightness"] = l.brightness;
});

TEST(StateWriters, ATypeGetsTheFieldsOfItsBasesAndOnlyTheWritersThatApply) {
    StateWriters::Register<Beacon>(
        [](const Beacon& b, nlohmann::json& out) { out["charge"] = b.charge; });
    Beacon beacon;
    beacon.charge = 7;
    nlohmann::json out;
    StateWriters::Write(beacon, out);
    EXPECT_EQ(out, (nlohmann::json{{"brightness", 0.5f}, {"charge", 7}}));

    nlohmann::json lampOnly;
    StateWriters::Write(Lamp(), lampOnly);
    EXPECT_EQ(lampOnly, (nlohmann::json{{"brightness", 0.5f}}));
    nlohmann::json nothing = nlohmann::json::object();
    StateWriters::Write(Stone(), nothing);
    EXPECT_TRUE(nothing.empty());
}

TEST(StateWriters, RegisteringATypeAgainReplacesItsWriter) {
    StateWriters::Register<Stone>([](const Stone&, nlohmann::json& out) { out["old"] = true; });
    // The comparison below is exact, so an "old" key left by the first writer would fail it.
    StateWriters::Register<Stone>([](const Stone&, nlohmann::json& out) { out["mass"] = 2; });
    nlohmann::json out;
    StateWriters::Write(Stone(), out);
    EXPECT_EQ(out, (nlohmann::json{{"mass", 2}}));
}

}  // namespace
}  // namespace fp
