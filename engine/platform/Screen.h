#pragma once
// The display as the game sees it: size and density for layout, and whether it may dim and
// sleep during play. The window backend reports the size and honours the sleep setting.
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

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 96.0f;

private:
    static std::atomic<int> width_;
    static std::atomic<int> height_;
    static std::atomic<float> dpi_;
    static std::atomic<bool> neverSleep_;
};

}  // namespace fp
