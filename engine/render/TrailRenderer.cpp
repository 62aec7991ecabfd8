/*
 * Keeps a trail's points as a queue ordered by birth: Sample drops expired ones from the front and
 * appends at the back, while enabling and disabling decide whether the scene's TrailSystem knows
 * the trail.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/render/TrailSystem.h"

namespace fp {

float TrailRenderer::WidthAt(float along) const {
    return math::Lerp(startWidth, endWidth, along);
}

Color TrailRenderer::ColorAt(float along) const {
    return Color::Lerp(startColor, endColor, along);
}

Bounds TrailRenderer::worldBounds() const {
    if (points_.empty()) return Renderer::worldBounds();
    Bounds b{points_.front().position, Vector3::Zero()};
    for (const Point& p : points_) b.Encapsulate(p.position);
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

void TrailRenderer::Sample(double now) {
    // A negative time counts as 0. With time 5 and now 12, points born at 7 or earlier go; births
    // ascend, so the first younger point ends the range to erase.
    const double oldest = now - std::max(time, 0.0f);
    points_.erase(points_.begin(),
                  std::find_if(points_.begin(), points_.end(),
                               [oldest](const Point& p) { return p.born > oldest + 1e-9; }));
    if (!emitting) return;
    const Vector3 here = transform().position();
    // Squared lengths are compared, which spares a square root.
    if (points_.empty() ||
        (here - points_.back().position).SqrMagnitude() >= minVertexDistance * minVertexDistance) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::OnEnable() {
    scene().EnsureSystem<TrailSystem>().Register(*this);
}

void TrailRenderer::OnDisable() {
    if (auto* trails = scene().GetSystem<TrailSystem>()) trails->Unregister(*this);
}

void TrailRenderer::OnDestroy() {
    OnDisable();
}

}  // namespace fp
