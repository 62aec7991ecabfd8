#pragma once
// The six planes of a view-projection's clip volume, for skipping what a camera cannot see.
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector4.h"

namespace fp::gl {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);
    // False only when the box lies wholly outside one plane (so some boxes near corners pass).
    bool Intersects(const Bounds& box) const;

private:
    Vector4 planes_[6];  // xyz normal pointing inside, w offset
};

}  // namespace fp::gl
