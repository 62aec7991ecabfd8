/*
 * Finds the mesh to draw through the sibling MeshFilter on each call, so swapping the filter's
 * mesh takes effect at once, and boxes it in world space. SkinnedBodyRenderer uses the same
 * TransformBounds for its parts.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/render/MeshFilter.h"

namespace fp {

Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::worldBounds() const {
    const Mesh* drawn = mesh();
    return drawn ? TransformBounds(drawn->bounds(), transform()) : Renderer::worldBounds();
}

Bounds TransformBounds(const Bounds& local, const Transform& transform) {
    const Matrix4x4 m = transform.localToWorldMatrix();
    // The extents of a transformed box are the absolute matrix times the extents.
    Vector3 extents;
    // A unit cube turned 45 degrees about Y gets x extent 0.707 * 0.5 + 0.707 * 0.5 = 0.707.
    for (int row = 0; row < 3; ++row) {
        extents[row] = std::fabs(m(row, 0)) * local.extents.x +
                       std::fabs(m(row, 1)) * local.extents.y +
                       std::fabs(m(row, 2)) * local.extents.z;
    }
    return {m.MultiplyPoint3x4(local.center), extents};
}

}  // namespace fp
