#pragma once
// Draws its entity's MeshFilter mesh at the entity's transform with its materials.
#include "engine/render/Renderer.h"

namespace fp {

class Mesh;
class Transform;

class MeshRenderer : public Renderer {
public:
    // The sibling MeshFilter's mesh, or null.
    Mesh* mesh() const;
    Bounds worldBounds() const override;
};

// The world box around a model-space box placed by a transform.
Bounds TransformBounds(const Bounds& local, const Transform& transform);

}  // namespace fp
