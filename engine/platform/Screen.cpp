/*
 * Holds the display state in independent relaxed atomics that start at the defaults, and refuses
 * unusable sizes and densities so the last good values stay.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Log.h"

namespace fp {

std::atomic<int> Screen::width_{Screen::kDefaultWidth};
std::atomic<int> Screen::height_{Screen::kDefaultHeight};
std::atomic<float> Screen::dpi_{Screen::kDefaultDpi};
std::atomic<bool> Screen::neverSleep_{false};
std::atomic<bool> Screen::fullScreen_{false};

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen::SetSize: refused ", width, "x", height);
        return;
    }
    width_.store(width, std::memory_order_relaxed);
    height_.store(height, std::memory_order_relaxed);
}

void Screen::SetDpi(float dpi) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(dpi > 0)) {
        Log::Warning("Screen::SetDpi: refused ", dpi);
        return;
    }
    dpi_.store(dpi, std::memory_order_relaxed);
}

}  // namespace fp
