#pragma once
// Base of every collision shape on an entity. A collider on an entity with a Rigidbody, or below
// one, moves with that body; a collider with no body above it is static and follows its
// transform when something moves it. Triggers detect overlaps without pushing anything.
// The entity's layer and tag apply; the transform's lossy scale scales the shape.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"

namespace fp {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderEntry;
}

class Collider : public Component {
public:
    enum class Shape { kBox, kSphere, kCapsule, kTerrain, kMesh };

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    const PhysicsMaterial& material() const { return material_; }
    // Negative values are clamped to 0 and bounciness to at most 1.
    void SetMaterial(PhysicsMaterial material);

    // World-space box around the shape as the physics world has it now.
    Bounds bounds() const;
    float HalfHeight() const { return bounds().extents.y; }

    // The body this collider moves with: a Rigidbody on its entity or the nearest parent.
    // Terrain and mesh colliders are always static: null for them.
    Rigidbody* attachedRigidbody() const;

    virtual Shape shape() const = 0;
    // Bumped by every change of the shape's parameters; the world rebuilds the shape when it
    // differs from what it built.
    std::uint64_t shapeVersion() const { return shapeVersion_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void MarkShapeChanged() { ++shapeVersion_; }

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    PhysicsMaterial material_;
    std::uint64_t shapeVersion_ = 0;
    PhysicsWorld* world_ = nullptr;         // while registered
    detail::ColliderEntry* entry_ = nullptr;
    std::uint64_t serial_ = 0;              // registration number; 0 while unregistered
};

}  // namespace fp
