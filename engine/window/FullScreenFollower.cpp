/*
 * The write-back runs last, switch or not, so after each call the wish equals the window's real
 * state.
 */
#include "engine/window/FullScreenFollower.h"

#include "engine/platform/Screen.h"
#include "engine/window/Window.h"

namespace fp {

void FollowFullScreenWish(Window& window) {
    if (Screen::FullScreen() != window.fullscreen()) window.SetFullscreen(Screen::FullScreen());
    Screen::SetFullScreen(window.fullscreen());
}

}  // namespace fp
