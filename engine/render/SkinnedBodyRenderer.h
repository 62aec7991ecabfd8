#pragma once
// Draws an animal model made of rigid parts: each part is a mesh that follows one transform of
// the model (a bone: head, leg, tail), all drawn with the renderer's materials. Animating the
// part transforms animates the body; there is no per-vertex blending between parts.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace fp {

class Mesh;
class Transform;

class SkinnedBodyRenderer : public Renderer {
public:
    struct Part {
        Ref<Transform> bone;
        std::shared_ptr<Mesh> mesh;
    };

    void AddPart(Transform& bone, std::shared_ptr<Mesh> mesh);
    void ClearParts() { parts_.clear(); }
    // Parts whose bone was destroyed are skipped when drawing.
    const std::vector<Part>& parts() const { return parts_; }

    Bounds worldBounds() const override;

private:
    std::vector<Part> parts_;
};

}  // namespace fp
