// The game's full-screen wish and a window that follows it, with a window that may refuse.
#include "engine/window/FullScreenFollower.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/window/EventQueue.h"
#include "engine/window/Window.h"

namespace fp {
namespace {

// A window without a display. It can be told to refuse a switch, and it keeps its own state apart
// from the number of attempts.
class FakeWindow final : public Window {
public:
    void PollEvents() override {}
    void Present() override {}
    bool CloseRequested() const override { return false; }
    int framebufferWidth() const override { return 1280; }
    int framebufferHeight() const override { return 720; }
    bool fullscreen() const override { return fullscreen_; }
    void SetFullscreen(bool fullscreen) override {
        // Counted before the refusal is looked at, so refused attempts show up in the count as
        // well.
        ++switches;
        if (!refuses) fullscreen_ = fullscreen;
    }
    InputSource& input() override { return events_; }

    bool refuses = false;  // no monitor
    int switches = 0;
    bool fullscreen_ = false;

private:
    EventQueue events_;
};

class FullScreenFollowerTest : public ::testing::Test {
protected:
    // The wish is static and outlives the test; left on, it would leak into the next one.
    ~FullScreenFollowerTest() override { Screen::SetFullScreen(false); }
    FakeWindow window;
};

TEST_F(FullScreenFollowerTest, TheWindowFollowsTheWishBothWays) {
    Screen::SetFullScreen(true);
    FollowFullScreenWish(window);
    EXPECT_TRUE(window.fullscreen());
    // Window and wish agree by now, so this call must not switch again.
    FollowFullScreenWish(window);
    EXPECT_EQ(window.switches, 1) << "switched once, not every frame";
    Screen::SetFullScreen(false);
    FollowFullScreenWish(window);
    EXPECT_FALSE(window.fullscreen());
}

TEST_F(FullScreenFollowerTest, ARefusedSwitchIsNotRetriedEveryFrame) {
    window.refuses = true;
    Screen::SetFullScreen(true);
    // After the refusal the wish must go back to false, in line with the window. The second call
    // then finds nothing to do and the count stays at 1.
    FollowFullScreenWish(window);
    FollowFullScreenWish(window);
    EXPECT_EQ(window.switches, 1);
    EXPECT_FALSE(Screen::FullScreen()) << "the settings show what the window got";
}

}  // namespace
}  // namespace fp
