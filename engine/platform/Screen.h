#pragma once
// The display as the game sees it: size and density for layout, and whether it may dim and
// sleep during play, and whether it should fill the monitor. The window backend reports the size,
// honours the sleep setting and follows the full-screen wish each frame.
#include <atomic>

namespace fp {

class Screen {
public:
    static int Width() { return width_.load(std::memory_order_relaxed); }
    static int Height() { return height_.load(std::memory_order_relaxed); }
    // Non-positive sizes are refused with a warning.
    static void SetSize(int width, int height);
    static float Dpi() { return dpi_.load(std::memory_order_relaxed); }
    // Non-positive densities are refused with a warning.
    static void SetDpi(float dpi);

    static bool NeverSleep() { return neverSleep_.load(std::memory_order_relaxed); }
    static void SetNeverSleep(bool neverSleep) {
        neverSleep_.store(neverSleep, std::memory_order_relaxed);
    }

    // What the game wants; a desktop window follows it and writes back what it got, so a refused
    // or keyboard-made change reads here too. Phones are always full screen and ignore it.
    static bool FullScreen() { return fullScreen_.load(std::memory_order_relaxed); }
    static void SetFullScreen(bool fullScreen) {
        fullScreen_.store(fullScreen, std::memory_order_relaxed);
    }

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 96.0f;

private:
    static std::atomic<int> width_;
    static std::atomic<int> height_;
    static std::atomic<float> dpi_;
    static std::atomic<bool> neverSleep_;
    static std::atomic<bool> fullScreen_;
};

}  // namespace fp
