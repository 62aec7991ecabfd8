#pragma once
// A line through ordered waypoints that followers travel at an even speed. The waypoints are an
// explicit list of points in this entity's local space or, when the list is empty, the entity's
// direct children in sibling order; either way the path moves, turns and scales with its
// transform. Linear paths run straight from point to point; Catmull-Rom paths (centripetal, so
// they never loop or overshoot between points) pass smoothly through every point.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace fp {

enum class PathInterpolation { kLinear, kCatmullRom };

class WaypointPath : public Component {
public:
    bool closed = false;  // the last point leads back to the first
    PathInterpolation interpolation = PathInterpolation::kLinear;

    void SetPoints(std::vector<Vector3> localPoints) { localPoints_ = std::move(localPoints); }
    const std::vector<Vector3>& localPoints() const { return localPoints_; }
    // The waypoints in world space.
    std::vector<Vector3> WorldPoints() const;

    // World units along the whole path (closing segment included).
    float Length() const;
    // A closed path wraps the distance; an open one clamps it to [0, Length()]. A path without
    // points answers this entity's position.
    Vector3 PointAtDistance(float distance) const;
    // Unit direction of travel there; forward when the path has no length.
    Vector3 DirectionAtDistance(float distance) const;

private:
    // The path as a polyline with the distance from the start at each vertex.
    struct Polyline {
        std::vector<Vector3> vertices;
        std::vector<float> distances;
    };
    const Polyline& Current() const;
    float Wrap(float distance) const;
    std::size_t SegmentAt(float distance) const;

    std::vector<Vector3> localPoints_;
    // Rebuilt when the waypoints, the shape or the interpolation change.
    mutable std::vector<Vector3> cachedPoints_;
    mutable bool cachedClosed_ = false;
    mutable PathInterpolation cachedInterpolation_ = PathInterpolation::kLinear;
    mutable bool cacheValid_ = false;
    mutable Polyline polyline_;
};

}  // namespace fp
