/*
 * Checks how a camera maps between world, viewport and screen space, which cameras a scene lookup
 * returns, and how a light's own shadow setting combines with the quality settings. The camera
 * tests each build their cameras in a fresh scene on an 800 by 600 screen, so the expected pixels
 * can be worked out by hand. The light test needs no scene, but it writes global quality settings
 * and resets them at its end.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"

namespace fp {
namespace {

// The screen size is global, so it is set before each test body and put back to the default
// afterwards; otherwise tests that run later in the same program would inherit 800 by 600.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() { Screen::SetSize(800, 600); }
    ~CameraTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // The default tag keeps a camera out of the Camera::Main lookup, so a test has to pass
    // "MainCamera" to make one a candidate.
    Camera& MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        Entity& e = scene.CreateEntity(name);
        e.SetTag(tag);
        return e.AddComponent<Camera>();
    }

    Scene scene;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, ViewportAndWorldPointsRoundTrip) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = MakeCamera("Cam");
        camera.orthographic = orthographic;
        camera.transform().SetPosition({3, 10, -4});
        camera.transform().SetEulerAngles({30, 45, 0});
        // x and y are fractions of the viewport and z is the distance from the camera. Both
        // corners are tried at different depths, so an error that grows with distance or
        // off-centre shows up.
        for (Vector3 viewport : {Vector3{0.5f, 0.5f, 10}, Vector3{0, 0, 2}, Vector3{1, 1, 50},
                                 Vector3{0.25f, 0.8f, 7}}) {
            const Vector3 world = camera.ViewportToWorldPoint(viewport);
            ExpectNear(camera.WorldToViewportPoint(world), viewport);
            const Vector3 screen = camera.WorldToScreenPoint(world);
            // Screen coordinates run into the hundreds, where floats are coarser, so the way back
            // gets ten times the default tolerance.
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-2f);
        }
        // The viewport's centre lies straight ahead, at the asked distance.
        ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 10}),
                   camera.transform().position() + camera.transform().forward() * 10);
    }
}

TEST_F(CameraTest, ViewportCornersAreBottomLeftAndTopRight) {
    Camera& camera = MakeCamera("Cam");
    camera.fieldOfView = 90;  // half height = distance
    // At distance 10 the half height is 10 * tan(45°) = 10, and the 4:3 aspect widens it to 13.33.
    // The points below therefore lie exactly on the view's corners.
    const float halfWidth = 10 * 800.0f / 600.0f;
    ExpectNear(camera.WorldToViewportPoint({-halfWidth, -10, 10}), {0, 0, 10});
    ExpectNear(camera.WorldToViewportPoint({halfWidth, 10, 10}), {1, 1, 10});
    ExpectNear(camera.WorldToScreenPoint({halfWidth, 10, 10}), {800, 600, 10});

    camera.orthographic = true;
    // This is half the height of the view, so y = 5 lands on the top edge at any depth.
    camera.orthographicSize = 5;
    ExpectNear(camera.WorldToViewportPoint({0, 5, 3}), {0.5f, 1, 3});
}

TEST_F(CameraTest, ScreenPointsUseTheViewportRectOfTheScreenOrTarget) {
    Camera& camera = MakeCamera("Cam");
    // The right half of the screen: x starts at 0.5 * 800 = 400 and the width is 400, which puts
    // the centre at 400 + 200 = 600.
    camera.viewportRect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera.pixelRect(), (Rect{400, 0, 400, 600}));
    EXPECT_FLOAT_EQ(camera.aspect(), 400.0f / 600.0f);
    ExpectNear(camera.ViewportToScreenPoint({0.5f, 0.5f, 1}), {600, 300, 1});

    camera.viewportRect = {0, 0, 1, 1};
    camera.targetTexture = std::make_shared<RenderTexture>("map", 256, 128);
    EXPECT_EQ(camera.pixelRect(), (Rect{0, 0, 256, 128}));
}

TEST_F(CameraTest, RayThroughTheCentreRunsAlongForward) {
    Camera& camera = MakeCamera("Cam");
    camera.transform().SetPosition({0, 5, 0});
    camera.transform().SetEulerAngles({90, 0, 0});  // looking down
    const Ray ray = camera.ScreenPointToRay({400, 300, 0});
    ExpectNear(ray.direction, Vector3::Down());
    // Rays start on the near plane, not at the camera, hence nearClip below y = 5.
    ExpectNear(ray.origin, {0, 5 - camera.nearClip, 0});
    // Off-centre rays spread out from the camera in perspective, stay parallel in orthographic.
    EXPECT_GT(Vector3::Angle(camera.ScreenPointToRay({0, 0, 0}).direction, Vector3::Down()), 1);
    camera.orthographic = true;
    EXPECT_LT(Vector3::Angle(camera.ScreenPointToRay({0, 0, 0}).direction, Vector3::Down()), 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveEntity) {
    // Created first on purpose: once reactivated at the end, it must win over the cameras made
    // after it.
    Camera& inactive = MakeCamera("Off", "MainCamera");
    inactive.entity().SetActive(false);
    Camera& disabled = MakeCamera("Disabled", "MainCamera");
    disabled.SetEnabled(false);
    MakeCamera("Untagged");
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera& main = MakeCamera("Main", "MainCamera");
    MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::Main(scene), &main);
    main.SetEnabled(false);
    ASSERT_NE(Camera::Main(scene), nullptr);
    EXPECT_EQ(Camera::Main(scene)->entity().name(), "Second") << "switched off, it is not found";
    inactive.entity().SetActive(true);
    EXPECT_EQ(Camera::Main(scene), &inactive) << "of several, the first in the scene's order";
}

TEST_F(CameraTest, AllEnabledAreSortedByDepth) {
    Camera& map = MakeCamera("Map");
    map.depth = 2;
    Camera& main = MakeCamera("Main", "MainCamera");
    main.depth = -1;
    Camera& cut = MakeCamera("CutScene");
    cut.depth = 0;
    MakeCamera("Off").SetEnabled(false);
    EXPECT_EQ(Camera::AllEnabled(scene), (std::vector<Camera*>{&main, &cut, &map}));
}

TEST(LightTest, ShadowsFollowTheQualityCapAndDistance) {
    struct Case {
        LightShadows own, cap;
        float distance;
        LightShadows effective;
    };
    // The weaker of the light's own setting and the cap wins, in either order, and a shadow
    // distance of 0 turns shadows off whatever both say.
    for (const Case& c : {Case{LightShadows::kSoft, LightShadows::kSoft, 50, LightShadows::kSoft},
                          Case{LightShadows::kSoft, LightShadows::kHard, 50, LightShadows::kHard},
                          Case{LightShadows::kHard, LightShadows::kSoft, 50, LightShadows::kHard},
                          Case{LightShadows::kSoft, LightShadows::kNone, 50, LightShadows::kNone},
                          Case{LightShadows::kSoft, LightShadows::kSoft, 0, LightShadows::kNone}}) {
        QualitySettings::SetShadowCap(c.cap);
        QualitySettings::SetShadowDistance(c.distance);
        Light light;
        light.shadows = c.own;
        EXPECT_EQ(light.EffectiveShadows(), c.effective);
    }
    QualitySettings::Reset();
}

}  // namespace
}  // namespace fp
