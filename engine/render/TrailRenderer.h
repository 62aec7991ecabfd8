#pragma once
// A ribbon behind a moving entity: it keeps the entity's world positions of the last `time`
// seconds (scaled time), a new point whenever the entity has moved minVertexDistance from the
// newest one. The trail system samples in the render phase, after everything has moved.
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace fp {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        double born = 0;  // scene time
    };

    // Oldest first.
    const std::vector<Point>& points() const { return points_; }
    void Clear() { points_.clear(); }
    // Along the trail, 0 at the newest point (start) and 1 at the oldest (end).
    float WidthAt(float along) const;
    Color ColorAt(float along) const;

    Bounds worldBounds() const override;

    // Drops points older than `time`, then adds the entity's position when it has moved far
    // enough (and emitting is on). `now` is the scene's scaled time.
    void Sample(double now);

    float time = 5;  // seconds a point lives
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Point> points_;
};

}  // namespace fp
