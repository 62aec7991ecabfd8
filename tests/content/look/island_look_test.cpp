// What a player sees of the island from a few places, drawn at noon without the game on top.
// With FROSTPAW_LOOK_DIR set, the frames are saved there as PNGs to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "content/World.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/GlfwWindow.h"
#include "tests/engine/render/gl/GlFixture.h"
#include "tests/engine/render/gl/SceneBuilders.h"
#include "tests/engine/window/NeedsDisplay.h"

namespace fp::content {
namespace {

constexpr int kWidth = 640, kHeight = 360;
const Color kSky{0.55f, 0.68f, 0.82f, 1};

class IslandLookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.resizable = false;
        window_ = GlfwWindow::Open(options, skipReason_).release();
        if (window_) renderer_ = new gl::GlRenderer();
    }
    void SetUp() override {
        if (!window_) FP_SKIP_WITHOUT_DISPLAY(skipReason_);
        QualitySettings::Reset();
        RegisterResources(scene);
        IslandWorld::Build(scene);
        // Low, so the water's highlight stays out of a view straight down.
        gl::AddSun(scene, {0.2f, -0.35f, 1}, 0.9f);
    }
    void TearDown() override { QualitySettings::Reset(); }

    // The frame seen from `eye` towards `target`; the camera is kept for WorldToScreenPoint.
    gl::CapturedFrame Shot(const std::string& name, Vector3 eye, Vector3 target) {
        if (!camera_) camera_ = &gl::AddCamera(scene, eye, target, kSky);
        camera_->transform().SetPosition(eye);
        camera_->transform().LookAt(target);
        scene.Step(1);
        renderer_->Render(scene, kWidth, kHeight);
        gl::CapturedFrame frame = gl::CaptureFrame(kWidth, kHeight);
        window_->Present();
        if (const char* dir = std::getenv("FROSTPAW_LOOK_DIR"))
            gl::SavePng(frame, std::string(dir) + "/" + name + ".png");
        return frame;
    }
    Color ColourAt(const gl::CapturedFrame& frame, Vector3 world) const {
        const Vector3 s = camera_->WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        return frame.Average(x - 2, y - 2, x + 3, y + 3);
    }

    Scene scene;
    Camera* camera_ = nullptr;
    static inline GlfwWindow* window_ = nullptr;
    static inline gl::GlRenderer* renderer_ = nullptr;
    static inline std::string skipReason_;
};

// Looking down on the lake where the river leaves it, the water over the lake's flat floor is
// one colour: no stretch of river surface lies under the lake's own and shows through it.
TEST_F(IslandLookTest, TheLakeShowsNoRiverUnderItsSurface) {
    const IslandLayout& L = IslandWorld::Terrain().layout();
    const Vector2 out = (L.riverPath[1] - L.riverPath[0]).Normalized();
    const Vector2 side{out.y, -out.x};
    // Over the flat floor, on the river's line and as far from the centre off it.
    const float r = L.lakeRadius * 0.45f;
    const Vector2 onRiver = L.lakeCentre + out * r;
    const Vector2 offRiver = L.lakeCentre + (out * 0.8f + side * 0.6f) * r;
    const Vector3 look{L.lakeCentre.x + out.x * r * 0.9f, L.lakeLevel,
                       L.lakeCentre.y + out.y * r * 0.9f};
    const gl::CapturedFrame frame = Shot("lake_from_above", look + Vector3{0, 70, -1}, look);
    const Color a = ColourAt(frame, {onRiver.x, L.lakeLevel, onRiver.y});
    const Color b = ColourAt(frame, {offRiver.x, L.lakeLevel, offRiver.y});
    EXPECT_NEAR(a.r, b.r, 0.03f);
    EXPECT_NEAR(a.g, b.g, 0.03f);
    EXPECT_NEAR(a.b, b.b, 0.03f);
}

// Views of the regions, to look at; only drawn for a look.
TEST_F(IslandLookTest, ViewsOfTheRegionsForALook) {
    if (!std::getenv("FROSTPAW_LOOK_DIR"))
        GTEST_SKIP() << "set FROSTPAW_LOOK_DIR to save the views";
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const IslandLayout& L = terrain.layout();
    auto ground = [&](Vector2 p) { return terrain.GroundPoint(p.x, p.y); };
    const Vector2 middle = L.forestCentre + Vector2{L.forestRadius * 0.65f, 0};
    Shot("forest_from_above", ground(middle) + Vector3{0, 160, -120}, ground(middle));
    auto at = [&](Vector2 p, float up) { return ground(p) + Vector3{0, up, 0}; };
    const Vector2 forestEdge =
        L.forestCentre + Vector2{L.forestRadius * 1.3f, L.forestRadius * 0.6f};
    Shot("forest_from_edge", at(forestEdge, 6), at(L.forestCentre, 4));
    const Vector2 lakeWest = L.lakeCentre + Vector2{-L.lakeRadius * 1.1f, 20};
    Shot("lake_to_river", at(lakeWest, 5), at(L.riverPath[1], 0));
    Shot("river_from_above", at(L.riverPath[1] + Vector2{-30, 60}, 60), at(L.riverPath[1], 0));
    Shot("river_to_the_sea", at(L.riverPath[3] + Vector2{-60, 50}, 40), at(L.riverPath[3], 0));
    Shot("highland", at(L.highlandCentre + Vector2{-220, 160}, 15), at(L.highlandCentre, 10));
    Shot("hills", at(L.hillsCentre + Vector2{-60, -180}, 10), at(L.hillsCentre, 5));
    Shot("lava", at(L.lavaCentre + Vector2{160, -120}, 20), at(L.lavaCentre, 0));
}

}  // namespace
}  // namespace fp::content
