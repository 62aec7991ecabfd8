/*
 * Exercises the JSON dump of a scene, taken whole through Capture or narrowed to a list of paths
 * through CaptureOf. Both tests build a small scene in memory, dump it and check entries by their
 * slash-joined path. The first registers its writers before capturing, because component fields
 * such as charge come from them.
 */
#include "app/StateDump.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fp::app {
namespace {

class Beacon : public Component {
public:
    int charge = 3;
};

// The result points into the dump, so the dump must outlive it; null means no entity has that
// path.
const nlohmann::json* FindEntity(const nlohmann::json& dump, const std::string& path) {
    for (const auto& e : dump["entities"]) {
        if (e["path"] == path) return &e;
    }
    return nullptr;
}

TEST(StateDump, ListsEveryEntityWithItsPoseAndComponents) {
    StateDump::RegisterEngineWriters();
    StateDump::Register<Beacon>(
        [](const Beacon& b, nlohmann::json& out) { out["charge"] = b.charge; });
    Scene scene;
    Entity& root = scene.CreateEntity("World");
    Entity& child = scene.CreateEntity("Beacon", &root.transform());
    child.SetTag("Goal");
    child.SetLayer(4);
    child.transform().SetPosition({1, 2, 3});
    child.AddComponent<Beacon>().charge = 7;
    // Capture still lists an entity that is switched off, whereas CaptureOf in the next test
    // leaves one out.
    child.SetActive(false);
    Entity& canvas = CreateUiEntity(scene, "Canvas");
    canvas.AddComponent<Canvas>();
    Image& bar = CreateUiEntity(scene, "Bar", &canvas).AddComponent<Image>();
    bar.type = Image::Type::kFilled;
    bar.SetFillAmount(0.25f);

    const nlohmann::json dump = StateDump::Capture(scene);
    const nlohmann::json* beacon = FindEntity(dump, "World/Beacon");
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ((*beacon)["active"], false);
    EXPECT_EQ((*beacon)["tag"], "Goal");
    EXPECT_EQ((*beacon)["layer"], 4);
    EXPECT_FLOAT_EQ((*beacon)["position"][2].get<float>(), 3);
    // The pose sits on the entity itself, so Beacon is the sole component listed.
    ASSERT_EQ((*beacon)["components"].size(), 1u);
    EXPECT_EQ((*beacon)["components"][0]["charge"], 7);
    // The expected type name lacks the leading fp:: but keeps the inner namespaces.
    EXPECT_EQ((*beacon)["components"][0]["type"], "app::(anonymous namespace)::Beacon");

    // An image gets the fields of a graphic, of an image and of its rect.
    const nlohmann::json* image = FindEntity(dump, "Canvas/Bar");
    ASSERT_NE(image, nullptr);
    bool sawImage = false;
    for (const auto& c : (*image)["components"]) {
        if (c["type"] != "Image") continue;
        sawImage = true;
        EXPECT_FLOAT_EQ(c["fillAmount"].get<float>(), 0.25f);
        EXPECT_TRUE(c.contains("color"));
    }
    EXPECT_TRUE(sawImage);
}

TEST(StateDump, OfAFewEntitiesHasThoseAloneWithoutTheirChildren) {
    Scene scene;
    Entity& world = scene.CreateEntity("World");
    Entity& player = scene.CreateEntity("Player", &world.transform());
    player.transform().SetPosition({4, 0, -2});
    scene.CreateEntity("Paw", &player.transform());
    scene.CreateEntity("Hidden", &world.transform()).SetActive(false);

    const nlohmann::json dump =
        StateDump::CaptureOf(scene, {"World/Player", "World/Hidden", "World/Nothing"});
    // Three paths go in and one entry comes out: Hidden is inactive, Nothing does not exist, and
    // Paw was not asked for although its parent was.
    ASSERT_EQ(dump["entities"].size(), 1u);
    EXPECT_EQ(dump["entities"][0]["path"], "World/Player");
    EXPECT_FLOAT_EQ(dump["entities"][0]["position"][0].get<float>(), 4);
    EXPECT_TRUE(dump.contains("unscaledTime"));
}

}  // namespace
}  // namespace fp::app
