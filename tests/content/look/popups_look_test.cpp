// What a player sees of the game-over popup and the house advertisement, in the real scene drawn
// at the reference 1280x720: the popup's card covers the HUD and the creatures' health bars, and
// the advertisement covers everything. With FROSTPAW_LOOK_DIR set, the frames are also saved
// there as PNGs to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/World.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlfwWindow.h"
#include "game/ads/AdsManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/player/PlayerController.h"
#include "tests/engine/window/NeedsDisplay.h"
#include "tests/game/StoreFixture.h"

namespace fp::content {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// One window and one renderer serve the whole suite, while each test builds its own scene, so
// nothing a test leaves in the static members may depend on its scene.
class PopupsLookTest : public test::StoreFixture {
protected:
    static void SetUpTestSuite() {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.resizable = false;
        // A failed open gives null and leaves the reason in skipReason_; the renderer is then not
        // made either, as it needs the window's GL context.
        window_ = GlfwWindow::Open(options, skipReason_).release();
        if (window_) renderer_ = new gl::GlRenderer();
    }
    void SetUp() override {
        // Comes before any use of renderer_, which is null without a window. TearDown still runs
        // after a skip, on an empty scene.
        if (!window_) FP_SKIP_WITHOUT_DISPLAY(skipReason_);
        QualitySettings::Reset();
        // Set before the world is built, so that ScreenRectOf gives rectangles in the same pixels
        // as the captured frame.
        Screen::SetSize(kWidth, kHeight);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(2);
    }
    void TearDown() override {
        // The world is emptied first and the process-wide state reset after it, so the next test
        // starts from neither.
        scene.Load(nullptr);
        scene.Step(1);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        QualitySettings::Reset();
    }
    // Draws the scene as the last step left it, without advancing time. The capture comes before
    // Present because a buffer swap leaves the back buffer's contents undefined.
    gl::CapturedFrame Shot(const std::string& name) {
        renderer_->Render(scene, kWidth, kHeight);
        gl::CapturedFrame frame = gl::CaptureFrame(kWidth, kHeight);
        window_->Present();
        if (const char* dir = std::getenv("FROSTPAW_LOOK_DIR"))
            gl::SavePng(frame, std::string(dir) + "/" + name + ".png");
        return frame;
    }
    Rect ScreenRectOf(const std::string& path) {
        return scene.Find(path)->GetComponent<RectTransform>()->ScreenRect();
    }
    // The share of pixels in `rect` that are the health bars' pure green.
    static float GreenShare(const gl::CapturedFrame& frame, Rect rect) {
        int green = 0, all = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                const Rgba8 p = frame.At(x, y);
                // The comparison adds 1 or 0. A pixel of (30, 220, 40) counts, while a paler (100,
                // 220, 100) does not.
                green += p.g > 200 && p.r < 60 && p.b < 60;
                ++all;
            }
        }
        // A rectangle that covers no pixel gives 0 rather than dividing by zero.
        return all ? static_cast<float>(green) / static_cast<float>(all) : 0;
    }

    Scene scene;
    static inline GlfwWindow* window_ = nullptr;
    static inline gl::GlRenderer* renderer_ = nullptr;
    static inline std::string skipReason_;
};

TEST_F(PopupsLookTest, TheGameOverCardCoversTheWorldThenTheBonusVideoCoversAll) {
    GameController::SharedController()->StartGame();
    scene.Advance(8);
    scene.FindWithTag("Player")->GetComponent<PlayerController>()->ApplyDamage(100000);
    scene.Advance(3);
    const gl::CapturedFrame over = Shot("game_over");
    const Rect card = ScreenRectOf("Canvas/GameHUD/GameOverPopup/Panel");
    EXPECT_EQ(GreenShare(over, card), 0) << "no health bar shows through the card";
    // Between the two lower buttons and the card's edge.
    const int midX = static_cast<int>(card.x + card.width / 2);
    // A patch 10 pixels wide and 10 high, starting 15 pixels in from the card's edge. The sum runs
    // from 0 to 3, so 0.8 allows about 0.27 a channel.
    const Color inside = over.Average(midX - 5, static_cast<int>(card.y + 15), midX + 5,
                                      static_cast<int>(card.y + 25));
    EXPECT_LT(inside.r + inside.g + inside.b, 0.8f) << "the card is the dark plate";

    // The ads become ready only after some steps, so this waits up to ten before the button is
    // used.
    for (int i = 0; i < 10 && !AdsManager::Shared().IsInitialized(); ++i) scene.Step(1);
    scene.Find("Canvas/GameHUD/GameOverPopup/Panel/BonusPointsButton")->GetComponent<Button>()->Click();
    scene.Step(2);
    const gl::CapturedFrame ad = Shot("ad_rewarded");
    const Color corner = ad.Average(0, 0, 200, 120);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.3f) << "the advertisement covers the HUD";
    scene.Advance(5.5f);
    // Nothing is compared in this last frame; it is drawn to be saved.
    Shot("bonus_earned");
}

}  // namespace
}  // namespace fp::content
