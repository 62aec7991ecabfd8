/*
 * Checks the GLFW key mapping, then opens real windows to see that their size and full-screen
 * state agree with the engine's Screen. The key test needs no display; the window tests skip or
 * fail when none can be opened. Screen's state is shared by the whole process, so the window tests
 * put it back at their end.
 */
#include "engine/window/GlfwWindow.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "tests/engine/window/NeedsDisplay.h"

namespace fp {
namespace {

TEST(GlfwKeys, MapToTheEngineKeys) {
    // Caps Lock stands for the keys the engine has no code for: they must give kNone, not a
    // neighbouring key.
    const std::pair<int, KeyCode> cases[] = {
        {GLFW_KEY_A, KeyCode::kA},          {GLFW_KEY_Z, KeyCode::kZ},
        {GLFW_KEY_0, KeyCode::kAlpha0},     {GLFW_KEY_9, KeyCode::kAlpha9},
        {GLFW_KEY_F1, KeyCode::kF1},        {GLFW_KEY_F11, KeyCode::kF11},
        {GLFW_KEY_ESCAPE, KeyCode::kEscape}, {GLFW_KEY_ENTER, KeyCode::kReturn},
        {GLFW_KEY_UP, KeyCode::kUpArrow},   {GLFW_KEY_LEFT, KeyCode::kLeftArrow},
        {GLFW_KEY_BACKSPACE, KeyCode::kBackspace},
        {GLFW_KEY_CAPS_LOCK, KeyCode::kNone},
    };
    for (const auto& [glfw, engine] : cases) {
        EXPECT_EQ(KeyCodeFromGlfw(glfw), engine) << glfw;
    }
}

TEST(GlfwWindow, OpensAnEsContextAndReportsItsSizeToTheScreen) {
    std::string error;
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    auto window = GlfwWindow::Open(options, error);
    // The macro returns from the test body, so the lines below can use the window without another
    // null check.
    if (!window) FP_SKIP_WITHOUT_DISPLAY(error);
    EXPECT_EQ(window->framebufferWidth(), 640);
    EXPECT_EQ(window->framebufferHeight(), 360);
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 360);
    window->PollEvents();
    EXPECT_FALSE(window->CloseRequested());
    // Later tests in this process may read the size, so the 640 by 360 must not stay behind.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The settings page's wish reaches the real window on its next frame; F11 on the window (the
// same switch) becomes the wish, so the next frame does not undo it.
TEST(GlfwWindow, FollowsTheFullScreenWish) {
    std::string error;
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    auto window = GlfwWindow::Open(options, error);
    if (!window) FP_SKIP_WITHOUT_DISPLAY(error);
    Screen::SetFullScreen(true);
    window->PollEvents();
    EXPECT_TRUE(window->fullscreen());
    // Switches the window directly, without touching the wish first; the window itself has to pass
    // the change on.
    window->SetFullscreen(false);
    EXPECT_FALSE(Screen::FullScreen());
    window->PollEvents();
    EXPECT_FALSE(window->fullscreen());
    Screen::SetFullScreen(false);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
}  // namespace fp
