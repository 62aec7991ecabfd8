// The maps: the placer puts an entity on them and takes it off (creatures at death, removal and
// destruction); the full map pictures the world once per opening and places one icon per item,
// at its world place plus its world offset, with the listed kinds drawn on top.
#include <gtest/gtest.h>

#include <memory>

#include "engine/minimap/Minimap.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/minimap/MinimapItem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/FullScreenMap.h"
#include "game/ui/hud/MiniMapItemPlacer.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace fp::test {
namespace {

// Builds the bare minimum of an icon, a rectangle and an image. The minimap placer and the full
// map share it, so a change here affects both.
Template IconTemplate() {
    return {"Icon", [](Entity& e) {
                e.AddComponent<RectTransform>();
                e.AddComponent<Image>();
            }};
}

class MapsTest : public CreatureTest {
protected:
    // Builds a canvas with a minimap that follows a watcher. The radius of 1000 is far beyond the
    // items placed by these tests, which lie within 100 units, so distance cannot decide whether
    // an icon exists.
    MapsTest() {
        Entity& ui = scene.CreateEntity("Canvas");
        ui.AddComponent<RectTransform>();
        ui.AddComponent<Canvas>().SetPixelSize({1280, 720});
        canvas = &ui;
        Entity& hud = CreateUiEntity(scene, "MiniMap", canvas);
        minimap = &hud.AddComponent<Minimap>();
        minimap->worldRadius = 1000;
        minimap->rotateWithTarget = false;
        Entity& target = scene.CreateEntity("Watcher");
        minimap->SetTarget(&target.transform());
    }

    // Prepares an entity but does not put it on the map; the caller does that with
    // CreateMiniMapItem. The scene owns the entity, so the returned reference is good until the
    // entity is destroyed.
    MiniMapItemPlacer& Placed(const std::string& name, Vector3 at,
                              const std::string& sprite = "map_red", bool withTemplate = true) {
        Entity& e = scene.CreateEntity(name);
        e.transform().SetPosition(at);
        auto& placer = e.AddComponent<MiniMapItemPlacer>();
        if (withTemplate) placer.miniMapGraphicTemplate = IconTemplate();
        placer.miniMapIcon = {sprite, {64, 64}};
        return placer;
    }

    // A top-down camera over 200 x 200 units round the origin, and a 400 x 400 icon layer:
    // a world unit is two layer units.
    FullScreenMap& FullMap() {
        Entity& eye = scene.CreateEntity("MapCamera");
        eye.transform().SetPosition({0, 100, 0});
        eye.transform().SetEulerAngles({90, 0, 0});
        camera = &eye.AddComponent<Camera>();
        camera->orthographic = true;
        // The orthographic size is half the height, and the square target makes the width equal,
        // which gives the 200 x 200 units.
        camera->orthographicSize = 100;
        camera->targetTexture = std::make_shared<RenderTexture>("MapPicture", 256, 256);
        Entity& root = CreateUiEntity(scene, "FullScreenMap", canvas);
        // Switched off before the map is added, so the map starts closed and the test decides when
        // it opens.
        root.SetActive(false);
        CreateUiEntity(scene, FullScreenMap::kMiniFullMapName, &root).SetActive(false);
        Entity& layer = CreateUiEntity(scene, "Layer", &root);
        auto* rect = layer.GetComponent<RectTransform>();
        rect->sizeDelta = {400, 400};
        // A shift away from the centre, so a test can tell the layer's game position from the (0,
        // 0) it takes for the bare picture.
        rect->anchoredPosition = {0, 25};
        CreateUiEntity(scene, "Frame", &layer);
        CreateUiEntity(scene, "Title", &layer);
        // The arrow is made before any icon, so it ends up on top only if the map moves it there
        // after placing them.
        Entity& arrow = CreateUiEntity(scene, "Arrow", &layer);
        auto& map = root.AddComponent<FullScreenMap>();
        map.iconsParent = Ref<RectTransform>(*rect);
        map.fullScreenMapCamera = Ref<Camera>(*camera);
        map.playerIconRect = Ref<RectTransform>(*arrow.GetComponent<RectTransform>());
        map.buttonItemTemplate = IconTemplate();
        return map;
    }

    // The component's entity must have a RectTransform; the result is used without a check.
    static Vector2 Anchored(const Component& c) {
        return c.GetComponent<RectTransform>()->anchoredPosition;
    }

    Entity* canvas = nullptr;
    Minimap* minimap = nullptr;
    // Stays null until FullMap has run.
    Camera* camera = nullptr;
};

// Each case asks for the item twice. The count of one shows that a repeated call adds nothing, and
// the count of zero that a missing template or icon refuses the item.
TEST_F(MapsTest, PlacerShowsAnEntityOnlyWithTemplateAndIconAndOnce) {
    struct Case {
        const char* name;
        bool withTemplate;
        const char* sprite;
        bool shown;
    };
    const Case cases[] = {{"both", true, "map_red", true},
                          {"no template", false, "map_red", false},
                          {"no icon", true, "", false}};
    for (const Case& c : cases) {
        MiniMapItemPlacer& placer = Placed(c.name, {10, 0, 10}, c.sprite, c.withTemplate);
        placer.CreateMiniMapItem();
        placer.CreateMiniMapItem();
        EXPECT_EQ(placer.entity().GetComponents<MinimapItem>().size(), c.shown ? 1u : 0u) << c.name;
        EXPECT_EQ(placer.mapItem() != nullptr, c.shown) << c.name;
    }
    // The minimap makes its icons during a frame, so the count is read after one. Just the first
    // of the three cases has an icon.
    Steps(1);
    EXPECT_EQ(minimap->iconCount(), 1);
}

TEST_F(MapsTest, DestroyingTheItemTakesTheIconAtOnceAndASecondTimeDoesNothing) {
    MiniMapItemPlacer& placer = Placed("Log", {10, 0, 10});
    placer.CreateMiniMapItem();
    Steps(1);
    // A Ref turns false once its object is destroyed, so it can be tested at the end where a plain
    // pointer would dangle.
    Ref<MinimapIcon> icon(*minimap->IconOf(*placer.mapItem()));
    // Removal has two stages: the item is dropped and the icon hidden at once, and the icon itself
    // is gone after the next step.
    placer.DestroyMiniMapItem();
    EXPECT_EQ(placer.mapItem(), nullptr);
    EXPECT_FALSE(icon->entity().activeSelf()) << "gone from view in the same frame";
    // There is no item left at this point, so the call has to cope with an empty placer.
    placer.DestroyMiniMapItem();
    Steps(1);
    EXPECT_FALSE(icon);
    EXPECT_EQ(minimap->iconCount(), 0);
    placer.CreateMiniMapItem();  // back in play
    Steps(1);
    EXPECT_EQ(minimap->iconCount(), 1);
}

TEST_F(MapsTest, CreatureTakesItsIconOffAtDeathRemovalAndDestruction) {
    enum class End { kDeath, kRemoval, kDestruction };
    for (End end : {End::kDeath, End::kRemoval, End::kDestruction}) {
        EnemyActions& creature = Creature({40, 1, 0});
        auto& placer = creature.entity().AddComponent<MiniMapItemPlacer>();
        placer.miniMapGraphicTemplate = IconTemplate();
        placer.miniMapIcon = {"map_black", {64, 64}};
        // The test does not call CreateMiniMapItem itself; the creature's own start-up has to put
        // it on the map. The placer must therefore be complete before this point.
        creature.GetComponent<EnemyController>()->Init(true);
        Steps(2);
        ASSERT_NE(placer.mapItem(), nullptr);
        Ref<MinimapItem> item(*placer.mapItem());
        if (end == End::kDeath) creature.ApplyDamage(1000);
        if (end == End::kRemoval) creature.Remove();
        if (end == End::kDestruction) scene.Destroy(creature.entity());
        Steps(1);
        EXPECT_FALSE(item) << static_cast<int>(end);
        EXPECT_EQ(minimap->iconCount(), 0) << static_cast<int>(end);
        // After destruction the placer has gone with its entity, so reading it would touch a dead
        // object. The other two endings leave the entity in place, and it is destroyed here so the
        // next pass starts without it.
        if (end != End::kDestruction) {
            EXPECT_EQ(placer.mapItem(), nullptr);
            scene.Destroy(creature.entity());
            Steps(1);
        }
    }
}

TEST_F(MapsTest, FullMapPlacesOneIconPerItemAtItsWorldPlaceAndTheArrowOnTop) {
    FullScreenMap& map = FullMap();
    // Two layer units per world unit put (50, 25) at (100, 50). The height of 7 plays no part, as
    // the camera looks straight down.
    MiniMapItemPlacer& far = Placed("Far", {50, 7, 25}, "grass");
    far.CreateMiniMapItem();
    MiniMapItemPlacer& shifted = Placed("Shifted", {-80, 0, 0}, "map_red_boss");
    shifted.CreateMiniMapItem();
    // The place becomes (-80 + 30, 0 - 10) = (-50, -10), which is (-100, -20) on the layer. An
    // offset added after projecting would give (-130, -10) instead.
    shifted.mapItem()->offset = {30, 0, -10};  // world units, added before projecting
    MiniMapItemPlacer& lost = Placed("Lost", {0, 0, 0}, "map_yellow");
    lost.CreateMiniMapItem();
    // An item without a target has no place in the world, so the map must skip it instead of
    // drawing it at the origin.
    lost.mapItem()->SetTarget(nullptr);
    Entity& player = scene.CreateEntity("Animal");
    player.transform().SetPosition({-50, 3, 0});
    player.transform().SetEulerAngles({0, 90, 0});

    // The second opening shows that the icons are built anew and do not pile up beside those of
    // the first.
    for (int opening = 0; opening < 2; ++opening) {
        map.Show(player.transform(), true);
        Steps(1);
        ASSERT_EQ(map.iconItems().size(), 2u) << "one per item with a target, opening " << opening;
        const MinimapIcon& farIcon = *map.iconItems()[0];
        const MinimapIcon& bossIcon = *map.iconItems()[1];
        EXPECT_NEAR(Anchored(farIcon).x, 100, 1e-3);
        EXPECT_NEAR(Anchored(farIcon).y, 50, 1e-3);
        EXPECT_NEAR(Anchored(bossIcon).x, -100, 1e-3);
        EXPECT_NEAR(Anchored(bossIcon).y, -20, 1e-3);
        EXPECT_NEAR(farIcon.GetComponent<RectTransform>()->sizeDelta.x, 12.5f, 1e-4);
        // "map_red" is drawn over the plain icon, and the arrow over both.
        const Transform& layer = map.iconsParent->transform();
        EXPECT_GT(bossIcon.transform().GetSiblingIndex(), farIcon.transform().GetSiblingIndex());
        // Later siblings are drawn over earlier ones, so the last index means on top of everything
        // in the layer.
        EXPECT_EQ(map.playerIconRect->transform().GetSiblingIndex(), layer.childCount() - 1);
        EXPECT_NEAR(Anchored(*map.playerIconRect).x, -100, 1e-3);
        // The animal faces east after a turn of 90 degrees. Rotation on the canvas runs the other
        // way round, so the arrow gets -90, which reads as 270.
        EXPECT_NEAR(map.playerIconRect->transform().localEulerAngles().z, 270, 1e-2);
        EXPECT_EQ(layer.childCount(), 5) << "frame, title, arrow and the two icons";
        // Switching the entity off is how the map is closed, and closing has to clear the icons.
        map.entity().SetActive(false);
        Steps(1);
        EXPECT_TRUE(map.iconItems().empty());
    }
}

TEST_F(MapsTest, FullMapPicturesTheWorldOncePerOpening) {
    FullScreenMap& map = FullMap();
    Entity& player = scene.CreateEntity("Animal");
    // Show enables the camera, which stays on through the first step and is off after the second.
    // Switching it off sooner could lose the picture, and leaving it on would draw the world again
    // in each frame.
    map.Show(player.transform(), true);
    EXPECT_TRUE(camera->enabled()) << "draws at the end of the opening frame";
    EXPECT_TRUE(map.entity().FindChild(FullScreenMap::kMiniFullMapName)->activeSelf());
    Steps(1);
    EXPECT_TRUE(camera->enabled());
    Steps(1);
    EXPECT_FALSE(camera->enabled());
    Steps(5);
    EXPECT_FALSE(camera->enabled()) << "not every frame";
    // The nested small map is switched off together with the full map, and the next opening must
    // ask for a fresh picture.
    map.entity().SetActive(false);
    EXPECT_FALSE(map.entity().FindChild(FullScreenMap::kMiniFullMapName)->activeSelf());
    map.Show(player.transform(), true);
    EXPECT_TRUE(camera->enabled());
}

TEST_F(MapsTest, FullMapWithoutAGameShowsTheBarePicture) {
    FullScreenMap& map = FullMap();
    Placed("Log", {10, 0, 10}).CreateMiniMapItem();
    // Activated directly instead of through Show, so the map has no player to follow. The log is
    // on the minimap by now, yet it must not get an icon here.
    map.entity().SetActive(true);
    Steps(1);
    EXPECT_FALSE(map.hasGameStarted());
    EXPECT_TRUE(map.iconItems().empty());
    EXPECT_FALSE(map.playerIconRect->entity().activeSelf());
    EXPECT_EQ(Anchored(*map.iconsParent), Vector2(0, 0));
    map.entity().SetActive(false);
    // Opening with a player afterwards has to undo the bare state: the layer returns to its own
    // position, and the arrow and the log's icon appear.
    map.Show(scene.CreateEntity("Animal").transform(), true);
    EXPECT_EQ(Anchored(*map.iconsParent), Vector2(0, 25));
    EXPECT_TRUE(map.playerIconRect->entity().activeSelf());
    EXPECT_EQ(map.iconItems().size(), 1u);
}

}  // namespace
}  // namespace fp::test
