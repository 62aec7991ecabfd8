#pragma once
// The picture of a map icon, by name; whoever draws the map looks the name up.
#include <string>

#include "engine/core/math/Vector2.h"

namespace fp {

struct MinimapSprite {
    std::string name;
    Vector2 size{0, 0};  // the picture's own size in pixels, when known

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const MinimapSprite& a, const MinimapSprite& b) {
        return a.name == b.name && a.size == b.size;
    }
};

// How an icon draws attention to itself; the drawing side animates it.
enum class MinimapIconEffect {
    kNone,
    kPulse,  // grows and shrinks
    kFade,   // fades in and out
};

}  // namespace fp
