/*
 * Holds the centre and size of a box collider; both setters store the value first and then call
 * MarkShapeChanged, so a new field that affects the shape needs the same.
 */
#pragma once
// An oriented box in the entity's space.
#include "engine/physics/Collider.h"

namespace fp {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 size, Vector3 center = Vector3::Zero()) : center_(center), size_(size) {}

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; MarkShapeChanged(); }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; MarkShapeChanged(); }

    Shape shape() const override { return Shape::kBox; }

private:
    Vector3 center_;
    // A default box measures one unit along each axis.
    Vector3 size_ = Vector3::One();
};

}  // namespace fp
