#pragma once
// Which pairs of layers may touch; all of them unless told otherwise. Symmetric.
#include <array>

#include "engine/core/Layers.h"

namespace fp::detail {

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { collides_.fill(Layers::kEverything); }

    void SetIgnore(int a, int b, bool ignore) {
        if (!Valid(a) || !Valid(b)) return;
        if (ignore) {
            collides_[a] &= ~Layers::MaskOf(b);
            collides_[b] &= ~Layers::MaskOf(a);
        } else {
            collides_[a] |= Layers::MaskOf(b);
            collides_[b] |= Layers::MaskOf(a);
        }
    }
    bool Collide(int a, int b) const { return Valid(a) && Valid(b) && (collides_[a] & Layers::MaskOf(b)) != 0; }
    // Whether any layer of the first set may touch any layer of the second.
    bool AnyCollide(LayerMask first, LayerMask second) const {
        for (int layer = 0; first != 0; ++layer, first >>= 1) {
            if ((first & 1u) && (collides_[layer] & second)) return true;
        }
        return false;
    }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }
    std::array<LayerMask, Layers::kCount> collides_{};
};

}  // namespace fp::detail
