#pragma once
// World to map: the ground plane around a centre, turned so a heading points up, scaled to map
// units. The map is a rectangle or a circle centred on the origin of map space.
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace fp {

enum class MinimapShape { kRectangle, kCircle };

class MinimapProjection {
public:
    // `headingDegrees`: the world yaw that points up the map (0: +Z up). `mapSize` in map units;
    // `unitsPerMetre`: map units per world unit.
    MinimapProjection(Vector3 centre, float headingDegrees, Vector2 mapSize, float unitsPerMetre,
                      MinimapShape shape);

    // Where a world point lies in map space (height ignored); may be beyond the edge.
    Vector2 ToMap(Vector3 world) const;
    bool Contains(Vector2 mapPoint) const;
    // The point pulled in along its direction from the centre onto the edge inset by `inset`.
    Vector2 ClampToBorder(Vector2 mapPoint, float inset) const;

private:
    Vector3 centre_;
    Vector3 right_;    // world direction that points right on the map, on the ground
    Vector3 forward_;  // ... and up
    Vector2 half_;
    float scale_;
    MinimapShape shape_;
};

}  // namespace fp
