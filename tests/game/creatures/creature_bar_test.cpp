// A creature's health bar on screen: under the HUD, gone with it, over the head at a size that
// follows the distance, and hidden where it would make no sense.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/HeightGrid.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/HealthBarCanvas.h"
#include "game/creatures/HealthBarFollower.h"
#include "game/ui/hud/HealthBar.h"

namespace fp::test {
namespace {

class CreatureBarTest : public ::testing::Test {
protected:
    CreatureBarTest() {
        Entity& camera = scene.CreateEntity("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();  // at the origin, looking down +z
        Entity& canvas = CreateUiEntity(scene, "Canvas");
        canvas.AddComponent<Canvas>().SetPixelSize({1280, 720});
        hud = &CreateUiEntity(scene, "GameHUD", &canvas);
        hudButton = &CreateUiEntity(scene, "Button", hud).AddComponent<Image>();
        HealthBarCanvas::CreateUnder(*hud).GetComponent<Canvas>()->SetPixelSize({1280, 720});
        head = &scene.CreateEntity("Head");
        // The world's creatures are made while the HUD is still hidden, before a game starts.
        hud->SetActive(false);
        bar = &HealthBarFollower::CreateFor(head->transform(), Vector3::Zero());
        hud->SetActive(true);
        follower = bar->GetComponent<HealthBarFollower>();
    }

    Scene scene;
    Entity* hud = nullptr;
    Image* hudButton = nullptr;
    Entity* head = nullptr;
    HealthBar* bar = nullptr;
    HealthBarFollower* follower = nullptr;
};

TEST_F(CreatureBarTest, DrawnBelowTheHudAndOnlyWhileItShows) {
    head->transform().SetPosition({0, 0, 5});
    scene.Step(1);
    const auto order = CollectGraphicsInDrawOrder(scene);
    const auto barImage = std::find(order.begin(), order.end(), bar->GetComponent<Image>());
    const auto button = std::find(order.begin(), order.end(), hudButton);
    ASSERT_NE(barImage, order.end());
    ASSERT_NE(button, order.end());
    EXPECT_LT(barImage, button) << "the HUD is drawn over the bars";
    EXPECT_FALSE(bar->GetComponent<Image>()->raycastTarget) << "a bar takes no touches";

    hud->SetActive(false);  // the menus: no game runs
    scene.Step(1);
    const auto menus = CollectGraphicsInDrawOrder(scene);
    EXPECT_EQ(std::find(menus.begin(), menus.end(), bar->GetComponent<Image>()), menus.end());
}

TEST_F(CreatureBarTest, ADamagedBarShowsOnlyItsShareOfHealth) {
    bar->Init(80);
    bar->ReduceHealth(20);
    const Image* fill = bar->progressImage.Get();
    ASSERT_NE(fill, nullptr);
    // The renderer draws the fill amount of filled images only.
    EXPECT_EQ(fill->type, Image::Type::kFilled);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
}

TEST_F(CreatureBarTest, ShrinksWithDistanceAndHidesOffScreenBehindAndFarAway) {
    struct Case {
        const char* what;
        Vector3 at;
        bool shown;
        float scale;
    };
    const float full = HealthBarFollower::kFullSizeDistance;
    const Case cases[] = {
        {"near", {0, 0, 3}, true, 1},
        {"at full size's end", {0, 0, full}, true, 1},
        {"twice as far", {0, 0, 2 * full}, true, 0.5f},
        {"behind the camera", {0, 0, -5}, false, 0},
        {"off to the side", {30, 0, 5}, false, 0},
        {"beyond the range", {0, 0, HealthBarFollower::kMaxDistance + 1}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        head->transform().SetPosition(c.at);
        scene.Step(1);
        EXPECT_EQ(follower->isShown(), c.shown);
        EXPECT_NEAR(follower->transform().localScale().x, c.scale, 1e-4f);
    }
    head->transform().SetPosition({0, 0, 5});
    scene.Step(1);
    const Vector2 centre = follower->GetComponent<RectTransform>()->anchoredPosition;
    EXPECT_NEAR(centre.x, 640, 1);
    EXPECT_NEAR(centre.y, 360, 1);
}

// Ground 41 units square, flat half a unit below the camera but for a ridge 3 high across local
// z = 10, placed with its middle on the camera's line of sight.
Entity& Ridge(Scene& scene) {
    std::vector<float> heights(41 * 41, 0.0f);
    for (int z = 9; z <= 11; ++z) {
        for (int x = 0; x < 41; ++x) heights[static_cast<std::size_t>(z * 41 + x)] = 3;
    }
    Entity& ground = scene.CreateEntity("Terrain");
    ground.AddComponent<TerrainCollider>(HeightGrid(41, 1, heights));
    return ground;
}

// The terrain between the camera and the head hides the bar; other bodies do not.
TEST_F(CreatureBarTest, HiddenWhileTheTerrainStandsBetweenTheCameraAndTheHead) {
    Entity& ground = Ridge(scene);
    Entity& rock = scene.CreateEntity("Rock");
    rock.AddComponent<BoxCollider>(Vector3{6, 6, 1});
    rock.transform().SetPosition({0, -20, 0});
    struct Case {
        const char* what;
        float ridgeZ;  // world z of the ridge
        Vector3 rockAt;
        bool shown;
    };
    const Case cases[] = {
        {"the ridge beside the line", 30, {0, -20, 0}, true},
        {"the ridge between", 10, {0, -20, 0}, false},
        {"a body between, the ridge behind", 26, {0, 0, 10}, true},
        {"the ridge between again", 15, {0, -20, 0}, false},
        {"the ridge behind the camera", -15, {0, -20, 0}, true},
    };
    head->transform().SetPosition({0, 1, 20});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ground.transform().SetPosition({-20, -0.5f, c.ridgeZ - 10});
        rock.transform().SetPosition(c.rockAt);
        // Every bar in view is asked again within its interval.
        scene.Step(HealthBarFollower::kSightInterval);
        EXPECT_EQ(follower->isShown(), c.shown);
        EXPECT_NEAR(follower->transform().localScale().x, c.shown ? 0.4f : 0, 0.01f);
    }
}

// Coming into view the bar is asked at once, so it never flashes over a hill for a frame.
TEST_F(CreatureBarTest, ABarComingIntoViewBehindAHillNeverShows) {
    Ridge(scene).transform().SetPosition({-20, -0.5f, 0});
    head->transform().SetPosition({0, 1, -20});  // behind the camera
    scene.Step(3);
    for (int frame = 0; frame < 2 * HealthBarFollower::kSightInterval; ++frame) {
        head->transform().SetPosition({0, 1, 20.0f + 0.01f * frame});
        scene.Step(1);
        EXPECT_FALSE(follower->isShown()) << frame;
        EXPECT_FLOAT_EQ(follower->transform().localScale().x, 0) << frame;
    }
}

}  // namespace
}  // namespace fp::test
