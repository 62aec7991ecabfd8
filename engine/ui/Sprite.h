#pragma once
// A picture for an image: which texture (or atlas entry) to draw, by name, and its size in
// pixels, which the image needs to keep the aspect. The renderer resolves the name.
#include <string>

#include "engine/core/math/Vector2.h"

namespace fp {

struct Sprite {
    std::string name;
    Vector2 size{};

    bool IsSet() const { return !name.empty(); }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.name == b.name && a.size == b.size;
    }
};

}  // namespace fp
