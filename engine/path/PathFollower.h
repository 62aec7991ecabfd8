#pragma once
// Moves its entity along a WaypointPath at a steady speed once started, on scaled time (or real
// time when asked), optionally turning it along the path. At the end of an open path it stops
// there or jumps back to the start; a closed path laps round. onEndReached is raised each time
// the end is reached (once per lap when looping), after the entity has been placed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace fp {

class WaypointPath;

enum class PathEndMode { kStop, kLoop };

class PathFollower : public Component {
public:
    // When unset, the first WaypointPath on this entity or below it, found when first needed.
    Ref<WaypointPath> path;
    float speed = 5;  // world units per second; negative values count as 0
    PathEndMode endMode = PathEndMode::kStop;
    bool orientAlongPath = false;
    float lookAhead = 0.5f;  // world units ahead of the entity that it faces when orienting
    bool useUnscaledTime = false;
    bool playOnStart = false;

    Event<void()> onEndReached;

    // Places the entity on the path at its current distance and moves on from there each
    // frame. A follower that has stopped at the end of its path starts over from the beginning.
    void StartMoving();
    // Holds the entity where it is; StartMoving carries on from the same distance.
    void StopMoving() { moving_ = false; }
    bool IsMoving() const { return moving_; }

    // World units travelled from the start of the path (within one lap).
    float distance() const { return distance_; }
    // Moves the entity to that point of the path at once.
    void SetDistance(float distance);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    WaypointPath* ResolvePath();
    void Place(WaypointPath& path);

    float distance_ = 0;
    bool moving_ = false;
    bool atEnd_ = false;
    bool reportedMissingPath_ = false;
};

}  // namespace fp
