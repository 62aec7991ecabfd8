/*
 * Measures a world point's offset from the centre along two ground axes fixed at construction,
 * which gives its map coordinates. The edge tests work on those map points and half extents alone,
 * so the heading plays no further part in them.
 */
#include "engine/minimap/MinimapProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Math.h"

namespace fp {

MinimapProjection::MinimapProjection(Vector3 centre, float headingDegrees, Vector2 mapSize,
                                     float unitsPerMetre, MinimapShape shape)
    : centre_(centre),
      half_(std::fabs(mapSize.x) * 0.5f, std::fabs(mapSize.y) * 0.5f),
      scale_(unitsPerMetre),
      shape_(shape) {
    // Yaw turns +Z towards +X.
    const float yaw = headingDegrees * math::kDeg2Rad;
    // A heading of 90 gives forward (1, 0, 0) and right (0, 0, -1); at scale 2 a point 10 units
    // along +X then maps to (0, 20), straight up.
    forward_ = {std::sin(yaw), 0, std::cos(yaw)};
    right_ = {std::cos(yaw), 0, -std::sin(yaw)};
}

Vector2 MinimapProjection::ToMap(Vector3 world) const {
    const Vector3 d = world - centre_;
    return {Vector3::Dot(d, right_) * scale_, Vector3::Dot(d, forward_) * scale_};
}

bool MinimapProjection::Contains(Vector2 p) const {
    if (shape_ == MinimapShape::kCircle) {
        const float radius = std::min(half_.x, half_.y);
        return p.SqrMagnitude() <= radius * radius;
    }
    return std::fabs(p.x) <= half_.x && std::fabs(p.y) <= half_.y;
}

Vector2 MinimapProjection::ClampToBorder(Vector2 p, float inset) const {
    const Vector2 inner{std::max(0.0f, half_.x - inset), std::max(0.0f, half_.y - inset)};
    if (shape_ == MinimapShape::kCircle) {
        const float radius = std::min(inner.x, inner.y);
        const float length = p.Magnitude();
        return length > radius && length > 0 ? p * (radius / length) : p;
    }
    // One factor for both axes keeps the direction from the centre: with inner (90, 40), the point
    // (180, 60) shrinks by 0.5 to (90, 30).
    float shrink = 1;
    if (std::fabs(p.x) > inner.x) shrink = std::min(shrink, inner.x / std::fabs(p.x));
    if (std::fabs(p.y) > inner.y) shrink = std::min(shrink, inner.y / std::fabs(p.y));
    return p * shrink;
}

}  // namespace fp
