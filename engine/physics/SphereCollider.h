#pragma once
// A sphere; under non-uniform scale the largest axis sets its radius.
#include "engine/physics/Collider.h"

namespace fp {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vector3 center = Vector3::Zero()) : center_(center), radius_(radius) {}

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; MarkShapeChanged(); }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; MarkShapeChanged(); }

    Shape shape() const override { return Shape::kSphere; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace fp
