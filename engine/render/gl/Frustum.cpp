/*
 * Reads the six clip planes straight from the matrix rows and rejects a box by sign alone, so the
 * planes can stay unnormalised.
 */
#include "engine/render/gl/Frustum.h"

#include <cmath>

namespace fp::gl {

Frustum::Frustum(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    auto add = [](Vector4 a, Vector4 b, float s) {
        return Vector4{a.x + s * b.x, a.y + s * b.y, a.z + s * b.z, a.w + s * b.w};
    };
    planes_[0] = add(r3, r0, 1);
    planes_[1] = add(r3, r0, -1);
    planes_[2] = add(r3, r1, 1);
    planes_[3] = add(r3, r1, -1);
    planes_[4] = add(r3, r2, 1);
    planes_[5] = add(r3, r2, -1);
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& p : planes_) {
        const float centre = p.x * box.center.x + p.y * box.center.y + p.z * box.center.z + p.w;
        const float reach = std::abs(p.x) * box.extents.x + std::abs(p.y) * box.extents.y +
                            std::abs(p.z) * box.extents.z;
        // Reach is the box's half-size along the normal, so the sum belongs to its most inward
        // corner: centre -3 with reach 2 gives -1, wholly outside.
        if (centre + reach < 0) return false;
    }
    return true;
}

}  // namespace fp::gl
