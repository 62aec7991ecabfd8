#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/minimap/Minimap.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/minimap/MinimapItem.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for a widget on the icon template: notes what the icon carried when it was created.
struct IconWidget : Component {
    std::string spriteAtCreate;
    std::string infoAtCreate;
    float sizeAtCreate = 0;
    void OnCreate() override {
        const MinimapIcon* icon = GetComponent<MinimapIcon>();
        spriteAtCreate = icon->sprite.name;
        infoAtCreate = icon->infoText;
        sizeAtCreate = icon->size;
    }
};

class MinimapTest : public ::testing::Test {
protected:
    MinimapTest() {
        scene.resources().AddTemplate({"MapIcon", [](Entity& root) {
                                           root.AddComponent<IconWidget>();
                                           root.transform().SetLocalPosition({7, 7, 7});
                                       }});
        map.SetTarget(&player.transform());
        map.SetIconParent(&panel.transform());
    }

    // Set up the way the game places items: added first, then given its settings.
    MinimapItem& AddItem(const std::string& name, Vector3 position, const std::string& sprite = "map_red") {
        Entity& e = scene.CreateEntity(name);
        e.transform().SetPosition(position);
        MinimapItem& item = e.AddComponent<MinimapItem>();
        item.SetGraphicTemplateName("MapIcon");
        item.icon = {sprite, {32, 32}};
        item.size = 12;
        return item;
    }
    static Vector2 MapPoint(const MinimapIcon& icon) {
        Vector3 p = icon.transform().localPosition();
        return {p.x, p.y};
    }

    Scene scene;
    Entity& player = scene.CreateEntity("Player");
    Entity& hud = scene.CreateEntity("Hud");
    Entity& panel = scene.CreateEntity("Panel", &hud.transform());
    // 200 x 200 units showing 100 m each way: one unit per metre.
    Minimap& map = hud.AddComponent<Minimap>();
};

TEST_F(MinimapTest, ItemsAroundTheTargetLandWhereTheMapSays) {
    struct Case {
        const char* name;
        Vector3 fromTarget;  // in the target's own frame: +x right, +z ahead
        bool showOffScreen;
        MinimapShape shape;
        float zoom;
        bool rotate;
        bool drawn;
        Vector2 expected;
        bool onScreen;
    };
    const float r = 98;  // the border: 100 less 1 % of the map's 200
    const Case cases[] = {
        {"ahead", {0, 0, 30}, false, MinimapShape::kRectangle, 1, true, true, {0, 30}, true},
        {"behind", {0, 0, -30}, false, MinimapShape::kRectangle, 1, true, true, {0, -30}, true},
        {"left", {-20, 0, 0}, false, MinimapShape::kRectangle, 1, true, true, {-20, 0}, true},
        {"high up, same place", {-20, 80, 0}, false, MinimapShape::kRectangle, 1, true, true, {-20, 0}, true},
        {"far, hidden", {0, 0, 250}, false, MinimapShape::kRectangle, 1, true, false, {}, false},
        {"far, on the border", {0, 0, 250}, true, MinimapShape::kRectangle, 1, true, true, {0, r}, false},
        {"far diagonal, border", {300, 0, 150}, true, MinimapShape::kRectangle, 1, true, true, {r, r / 2}, false},
        {"corner of a circle", {90, 0, 90}, true, MinimapShape::kCircle, 1, true, true,
         {r * 0.70710678f, r * 0.70710678f}, false},
        {"inside a circle", {60, 0, 60}, false, MinimapShape::kCircle, 1, true, true, {60, 60}, true},
        {"zoomed in", {0, 0, 30}, false, MinimapShape::kRectangle, 2, true, true, {0, 60}, true},
        {"zoomed out of view", {0, 0, 60}, false, MinimapShape::kRectangle, 2, true, false, {}, false},
        {"north up", {0, 0, 30}, false, MinimapShape::kRectangle, 1, false, true, {30, 0}, true},
    };
    // The target stands off the origin and faces +X, so its right is world -Z.
    player.transform().SetPosition({10, 5, 10});
    player.transform().SetEulerAngles({0, 90, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map.shape = c.shape;
        map.zoom = c.zoom;
        map.rotateWithTarget = c.rotate;
        MinimapItem& item = AddItem(c.name, player.transform().TransformPoint(c.fromTarget));
        item.showOffScreen = c.showOffScreen;
        item.offScreenSize = 8;
        const auto placements = map.Placements();
        ASSERT_EQ(placements.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            const Minimap::Placement& p = placements.front();
            EXPECT_EQ(p.item, &item);
            EXPECT_NEAR(p.position.x, c.expected.x, 1e-3);
            EXPECT_NEAR(p.position.y, c.expected.y, 1e-3);
            EXPECT_EQ(p.onScreen, c.onScreen);
            EXPECT_EQ(p.size, c.onScreen ? 12 : 8);
            EXPECT_EQ(p.sprite.name, "map_red");
        }
        item.DestroyIcon();  // off the map at once, so the next case stands alone
    }
}

TEST_F(MinimapTest, IconsComeAndGoWithTheirItems) {
    MinimapItem& wolf = AddItem("Wolf", {0, 0, 20});
    MinimapItem& log = AddItem("Log", {5, 0, 0});
    EXPECT_THAT(MinimapItem::All(scene), ElementsAre(&wolf, &log));
    scene.Step(1);
    ASSERT_EQ(map.iconCount(), 2);
    Ref<MinimapIcon> wolfIcon = map.IconOf(wolf);
    Ref<MinimapIcon> logIcon = map.IconOf(log);

    // Destroyed: its icon goes at the end of that very frame.
    scene.Destroy(wolf.entity());
    scene.Step(1);
    EXPECT_FALSE(wolfIcon);
    EXPECT_THAT(MinimapItem::All(scene), ElementsAre(&log));
    EXPECT_EQ(map.iconCount(), 1);

    // Disabled: out of sight at once, destroyed with the frame; enabled again, a new icon.
    log.SetEnabled(false);
    ASSERT_TRUE(logIcon);
    EXPECT_FALSE(logIcon->entity().activeSelf());
    EXPECT_THAT(MinimapItem::All(scene), IsEmpty());
    scene.Step(1);
    EXPECT_FALSE(logIcon);
    log.SetEnabled(true);
    scene.Step(1);
    ASSERT_NE(map.IconOf(log), nullptr);
    EXPECT_TRUE(map.IconOf(log)->entity().activeInHierarchy());

    // The game's removal: icon first, then the item.
    Ref<MinimapIcon> again = map.IconOf(log);
    log.DestroyIcon();
    EXPECT_FALSE(again->entity().activeSelf());
    scene.Destroy(log);
    scene.Step(1);
    EXPECT_FALSE(again);
    EXPECT_EQ(map.iconCount(), 0);
}

TEST_F(MinimapTest, IconsFollowTheTrackedTarget) {
    MinimapItem& den = AddItem("Den", {0, 0, 50});
    scene.Step(1);
    MinimapIcon* icon = map.IconOf(den);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(MapPoint(*icon), Vector2(0, 50));

    player.transform().SetPosition({0, 0, 20});
    scene.Step(1);
    EXPECT_EQ(MapPoint(*icon), Vector2(0, 30));
    EXPECT_EQ(icon->position, Vector2(0, 30));

    player.transform().SetEulerAngles({0, 90, 0});  // the den is now on the left
    scene.Step(1);
    EXPECT_NEAR(MapPoint(*icon).x, -30, 1e-4);
    EXPECT_NEAR(MapPoint(*icon).y, 0, 1e-4);

    player.transform().SetPosition({0, 0, 300});  // out of range: hidden
    scene.Step(1);
    EXPECT_FALSE(icon->entity().activeSelf());
    player.transform().SetPosition({0, 0, 20});
    scene.Step(1);
    EXPECT_TRUE(icon->entity().activeSelf());

    scene.Destroy(player);  // nothing to follow: nothing shown
    scene.Step(2);
    EXPECT_FALSE(icon->entity().activeSelf());
    EXPECT_THAT(map.Placements(), IsEmpty());
}

TEST_F(MinimapTest, IconsAreBuiltFromTheItemsTemplateWithItsSettings) {
    MinimapItem& nymph = AddItem("Nymph", {0, 0, 10}, "nymph");
    nymph.infoText = "Find me";
    MinimapItem& plain = AddItem("Plain", {0, 0, 10}, "map_blue");
    plain.SetGraphicTemplate({"Own", [](Entity& root) { root.SetTag("OwnIcon"); }});
    MinimapItem& bare = AddItem("Bare", {0, 0, 10});
    bare.SetGraphicTemplateName("");
    scene.Step(1);

    MinimapIcon* icon = map.IconOf(nymph);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform().parent(), &panel.transform());
    EXPECT_EQ(icon->item(), &nymph);
    EXPECT_EQ(icon->sprite, (MinimapSprite{"nymph", {32, 32}}));
    EXPECT_EQ(icon->size, 12);
    EXPECT_EQ(icon->infoText, "Find me");
    // The template's own widgets saw the settings in their creation hooks.
    const IconWidget* widget = icon->GetComponent<IconWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->spriteAtCreate, "nymph");
    EXPECT_EQ(widget->infoAtCreate, "Find me");
    EXPECT_EQ(widget->sizeAtCreate, 12);

    ASSERT_NE(map.IconOf(plain), nullptr);
    EXPECT_EQ(map.IconOf(plain)->entity().tag(), "OwnIcon");  // a given template wins over a name
    EXPECT_EQ(map.IconOf(bare), nullptr);  // no template: listed, but no icon entity
    EXPECT_EQ(map.Placements().size(), 3u);

    // Changed settings reach the icon on the next refresh.
    nymph.icon.name = "map_green";
    map.Refresh();
    EXPECT_EQ(icon->sprite.name, "map_green");

    // Made directly, as the full-screen map does: at the parent's origin, unit scale.
    MinimapIcon& loose = MinimapIcon::Instantiate(scene, *scene.resources().FindTemplate("MapIcon"),
                                                  {"book", {}}, 15, "", &panel.transform());
    EXPECT_EQ(loose.transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(loose.GetComponent<IconWidget>()->spriteAtCreate, "book");
    loose.Remove();
    EXPECT_FALSE(loose.entity().activeSelf());
}

}  // namespace
}  // namespace fp::test
