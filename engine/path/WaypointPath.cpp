/*
 * Flattens the waypoints into straight chords with a running distance at each vertex, so equal
 * steps of distance are equal steps along the line. Length, point and direction queries go through
 * Current, which gathers the world points afresh and rebuilds the chords only when those points or
 * the settings have changed. The queries then wrap or clamp the distance, find the chord that
 * holds it and work from its two vertices. The cache is filled inside const methods, so even a
 * const query may write.
 */
#include "engine/path/WaypointPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace fp {

namespace {

// Chords per Catmull-Rom segment: plenty for a camera flight, cheap to rebuild.
constexpr int kCurveSamples = 24;

// Centripetal Catmull-Rom between p1 and p2 (Barry and Goldman's pyramid).
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    // Square-root spacing is what makes the curve centripetal. The floor keeps repeated waypoints
    // from sharing a knot, which would make mix divide by zero.
    auto knot = [](Vector3 a, Vector3 b) { return std::max(std::sqrt(Vector3::Distance(a, b)), 1e-4f); };
    float t0 = 0;
    float t1 = t0 + knot(p0, p1);
    float t2 = t1 + knot(p1, p2);
    float t3 = t2 + knot(p2, p3);
    float t = t1 + (t2 - t1) * u;
    auto mix = [t](Vector3 a, Vector3 b, float ta, float tb) {
        return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
    };
    Vector3 a1 = mix(p0, p1, t0, t1);
    Vector3 a2 = mix(p1, p2, t1, t2);
    Vector3 a3 = mix(p2, p3, t2, t3);
    Vector3 b1 = mix(a1, a2, t0, t2);
    Vector3 b2 = mix(a2, a3, t1, t3);
    // At u = 0 this comes down to p1 and at u = 1 to p2, so neighbouring segments meet on their
    // shared waypoint.
    return mix(b1, b2, t1, t2);
}

}  // namespace

std::vector<Vector3> WaypointPath::WorldPoints() const {
    std::vector<Vector3> points;
    const Transform& own = transform();
    if (!localPoints_.empty()) {
        points.reserve(localPoints_.size());
        for (Vector3 p : localPoints_) points.push_back(own.TransformPoint(p));
        return points;
    }
    for (int i = 0; i < own.childCount(); ++i) points.push_back(own.GetChild(i)->position());
    return points;
}

const WaypointPath::Polyline& WaypointPath::Current() const {
    std::vector<Vector3> points = WorldPoints();
    // The points are compared by value because a child can move without this component being told;
    // there is no tolerance, so even a tiny move rebuilds the distances.
    if (cacheValid_ && cachedClosed_ == closed && cachedInterpolation_ == interpolation &&
        points.size() == cachedPoints_.size() &&
        std::equal(points.begin(), points.end(), cachedPoints_.begin(),
                   [](Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; })) {
        return polyline_;
    }
    cachedPoints_ = points;
    cachedClosed_ = closed;
    cachedInterpolation_ = interpolation;
    cacheValid_ = true;

    Polyline& line = polyline_;
    line.vertices.clear();
    line.distances.clear();
    const std::size_t n = points.size();
    const bool loops = closed && n > 1;
    // Two points have no bend to smooth, so short paths stay straight in either mode.
    if (interpolation == PathInterpolation::kLinear || n < 3) {
        line.vertices = points;
        if (loops) line.vertices.push_back(points.front());
    } else {
        const std::size_t segments = loops ? n : n - 1;
        auto at = [&](std::ptrdiff_t i) -> Vector3 {
            const auto count = static_cast<std::ptrdiff_t>(n);
            // Adding count before the second modulo handles negatives: with 4 points, index -1
            // gives 3 and index 5 gives 1.
            if (loops) return points[static_cast<std::size_t>((i % count + count) % count)];
            // Open ends continue straight, so the curve leaves the end points along their chord.
            if (i < 0) return points[0] * 2.0f - points[1];
            if (i >= static_cast<std::ptrdiff_t>(n)) return points[n - 1] * 2.0f - points[n - 2];
            return points[static_cast<std::size_t>(i)];
        };
        // Only the first start point is added here; later segments begin where the previous one
        // ended, hence k from 1. Four open points give 1 + 3 * 24 = 73 vertices.
        line.vertices.push_back(points.front());
        for (std::size_t s = 0; s < segments; ++s) {
            auto i = static_cast<std::ptrdiff_t>(s);
            for (int k = 1; k <= kCurveSamples; ++k) {
                float u = static_cast<float>(k) / kCurveSamples;
                line.vertices.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), u));
            }
        }
    }
    float total = 0;
    for (std::size_t i = 0; i < line.vertices.size(); ++i) {
        if (i > 0) total += Vector3::Distance(line.vertices[i - 1], line.vertices[i]);
        line.distances.push_back(total);
    }
    return polyline_;
}

float WaypointPath::Length() const {
    const Polyline& line = Current();
    return line.distances.empty() ? 0.0f : line.distances.back();
}

float WaypointPath::Wrap(float distance) const {
    float length = Length();
    if (length <= 0) return 0;
    if (closed) {
        float wrapped = std::fmod(distance, length);
        return wrapped < 0 ? wrapped + length : wrapped;
    }
    return std::clamp(distance, 0.0f, length);
}

std::size_t WaypointPath::SegmentAt(float distance) const {
    const Polyline& line = Current();
    // The segment [i, i + 1] whose span holds the distance.
    auto it = std::upper_bound(line.distances.begin(), line.distances.end(), distance);
    // This is the first vertex beyond the distance: with distances 0, 3, 3, 7 and a distance of 3
    // it is vertex 3, so segment 2 is chosen and the empty segment 1 passed over.
    std::size_t next = static_cast<std::size_t>(it - line.distances.begin());
    // At the full length no vertex lies beyond, and the clamp picks the last segment. It needs at
    // least two vertices, which both callers check first.
    next = std::clamp<std::size_t>(next, 1, line.vertices.size() - 1);
    return next - 1;
}

Vector3 WaypointPath::PointAtDistance(float distance) const {
    const Polyline& line = Current();
    if (line.vertices.empty()) return transform().position();
    if (line.vertices.size() == 1) return line.vertices.front();
    float d = Wrap(distance);
    std::size_t i = SegmentAt(d);
    float span = line.distances[i + 1] - line.distances[i];
    float t = span > 0 ? (d - line.distances[i]) / span : 0.0f;
    return Vector3::Lerp(line.vertices[i], line.vertices[i + 1], t);
}

Vector3 WaypointPath::DirectionAtDistance(float distance) const {
    const Polyline& line = Current();
    if (line.vertices.size() < 2 || Length() <= 0) return transform().forward();
    std::size_t i = SegmentAt(Wrap(distance));
    // Skip zero-length segments (repeated waypoints) in the direction of travel.
    for (std::size_t k = i; k + 1 < line.vertices.size(); ++k) {
        Vector3 d = line.vertices[k + 1] - line.vertices[k];
        if (d.SqrMagnitude() > 1e-12f) return d.Normalized();
    }
    // Only repeated points remain ahead, so the nearest real segment behind gives the direction.
    for (std::size_t k = i; k > 0; --k) {
        Vector3 d = line.vertices[k] - line.vertices[k - 1];
        if (d.SqrMagnitude() > 1e-12f) return d.Normalized();
    }
    return transform().forward();
}

}  // namespace fp
