#pragma once
// Keeps a window in step with the game's full-screen wish (Screen::FullScreen): called once a
// frame before the devices are read, it switches the window when the wish differs, then writes
// back what the window is, so a refused switch is not retried every frame and a switch made on
// the keyboard (F11) becomes the wish.
namespace fp {

class Window;

void FollowFullScreenWish(Window& window);

}  // namespace fp
