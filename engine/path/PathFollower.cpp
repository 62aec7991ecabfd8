/*
 * Keeps a travelled distance and turns it into a place on the path. StartMoving sets the state,
 * OnFrame advances the distance and settles what happens at the end, and Place asks the path for
 * the point and the facing. StartMoving, SetDistance and OnFrame fetch the path through
 * ResolvePath, so one assigned late is picked up at the next use.
 */
#include "engine/path/PathFollower.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/path/WaypointPath.h"

namespace fp {

WaypointPath* PathFollower::ResolvePath() {
    if (!path) path = GetComponentInChildren<WaypointPath>(true);
    // The flag limits the warning to one per follower, since several calls can come here without a
    // path.
    if (!path && !reportedMissingPath_) {
        reportedMissingPath_ = true;
        Log::Warning("PathFollower on '", entity().Path(), "' has no path to follow");
    }
    return path.Get();
}

void PathFollower::StartMoving() {
    WaypointPath* followed = ResolvePath();
    if (!followed) return;
    if (atEnd_) distance_ = 0;
    atEnd_ = false;
    moving_ = true;
    Place(*followed);
}

void PathFollower::SetDistance(float distance) {
    distance_ = distance;
    atEnd_ = false;
    if (WaypointPath* followed = ResolvePath()) {
        float length = followed->Length();
        if (length > 0 && (followed->closed || endMode == PathEndMode::kLoop)) {
            // fmod keeps the sign of its input: with length 10, -3 stays -3 and the next line
            // makes it 7.
            distance_ = std::fmod(distance_, length);
            if (distance_ < 0) distance_ += length;
        }
        Place(*followed);
    }
}

void PathFollower::OnStart() {
    if (playOnStart) StartMoving();
}

void PathFollower::OnFrame() {
    if (!moving_) return;
    WaypointPath* followed = ResolvePath();
    if (!followed) {
        moving_ = false;
        return;
    }
    const Time& time = scene().time();
    float delta = useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
    float length = followed->Length();
    distance_ += (speed > 0 ? speed : 0) * delta;

    int ends = 0;
    if (length <= 0) {
        // Nowhere to go: the end is reached at once, whatever the mode.
        distance_ = 0;
        ends = 1;
        moving_ = false;
        atEnd_ = true;
    } else if (distance_ >= length) {
        if (endMode == PathEndMode::kLoop) {
            // A long frame may pass several laps: at length 10, distance 23 counts 2 laps, leaves
            // 3 and raises the event twice.
            float passed = std::floor(distance_ / length);
            distance_ -= passed * length;
            ends = static_cast<int>(passed);
        } else {
            distance_ = length;
            ends = 1;
            moving_ = false;
            atEnd_ = true;
        }
    }
    Place(*followed);
    // Raised last, so handlers see the final position and state, and a handler that calls
    // StartMoving or SetDistance is not overwritten by the rest of this frame's step.
    for (int i = 0; i < ends; ++i) onEndReached.Invoke();
}

void PathFollower::Place(WaypointPath& followed) {
    Vector3 position = followed.PointAtDistance(distance_);
    Transform& own = transform();
    own.SetPosition(position);
    if (!orientAlongPath) return;
    Vector3 facing = followed.DirectionAtDistance(distance_);
    if (lookAhead > 0 && followed.Length() > 0) {
        // Open paths clamp the point ahead to their end; near it the path's own direction serves.
        Vector3 toAhead = followed.PointAtDistance(distance_ + lookAhead) - position;
        if (toAhead.SqrMagnitude() > 1e-8f) facing = toAhead.Normalized();
    }
    own.SetRotation(Quaternion::LookRotation(facing));
}

}  // namespace fp
