#pragma once
// A capsule along one local axis. `height` is the full length, caps included; a height below
// twice the radius gives a sphere.
#include "engine/physics/Collider.h"

namespace fp {

class CapsuleCollider final : public Collider {
public:
    enum Direction { kX = 0, kY = 1, kZ = 2 };

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Vector3 center = Vector3::Zero(), int direction = kY)
        : center_(center), radius_(radius), height_(height), direction_(direction) {}

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; MarkShapeChanged(); }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; MarkShapeChanged(); }
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height; MarkShapeChanged(); }
    // 0 = x, 1 = y, 2 = z; other values are clamped.
    int direction() const { return direction_; }
    void SetDirection(int direction) {
        direction_ = direction < 0 ? 0 : (direction > 2 ? 2 : direction);
        MarkShapeChanged();
    }

    Shape shape() const override { return Shape::kCapsule; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = kY;
};

}  // namespace fp
