#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace fp::test {
namespace {

struct Driven : Component {
    int visits = 0;
};

TEST(ComponentRegistryTest, WalksLiveEnabledComponentsOverASnapshot) {
    Scene scene;
    ComponentRegistry<Driven> registry;
    auto& a = scene.CreateEntity("a").AddComponent<Driven>();
    auto& b = scene.CreateEntity("b").AddComponent<Driven>();
    auto& c = scene.CreateEntity("c").AddComponent<Driven>();
    registry.Add(a);
    registry.Add(a);  // once only
    registry.Add(b);
    registry.Add(c);

    // Removing a later one during the walk does not cut this walk short, nor crash.
    registry.ForEachLive([&](Driven& d) {
        ++d.visits;
        if (&d == &a) registry.Remove(c);
    });
    EXPECT_EQ(a.visits, 1);
    EXPECT_EQ(c.visits, 1);
    b.SetEnabled(false);
    scene.Destroy(a.entity());
    scene.Step(1);
    EXPECT_TRUE(registry.Live().empty()) << "a is gone, b is disabled, c was removed";
}

}  // namespace
}  // namespace fp::test
