/*
 * Keeps a list of meshes tied to bones and boxes them all in world space from the bones' current
 * transforms.
 */
#include "engine/render/SkinnedBodyRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace fp {

void SkinnedBodyRenderer::AddPart(Transform& bone, std::shared_ptr<Mesh> mesh) {
    // Null meshes are dropped here, which lets worldBounds use part.mesh unchecked.
    if (mesh) parts_.push_back({Ref<Transform>(bone), std::move(mesh)});
}

Bounds SkinnedBodyRenderer::worldBounds() const {
    bool any = false;
    Bounds all;
    for (const Part& part : parts_) {
        if (!part.bone) continue;
        const Bounds b = TransformBounds(part.mesh->bounds(), *part.bone);
        if (any) {
            all.Encapsulate(b);
        } else {
            // The first live part replaces the default box, which would otherwise be included in
            // the result.
            all = b;
            any = true;
        }
    }
    return any ? all : Renderer::worldBounds();
}

}  // namespace fp
