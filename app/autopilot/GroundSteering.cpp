/*
 * Fans out from the straight line in kDetourStep turns and takes the first heading whose probes
 * pass. Heading hands each candidate to Walkable, which cuts it into short steps and puts each one
 * to Blocked. The real goal is passed all the way down, because water and keep-out areas are
 * judged by it and not by the candidate's end. Only side_ changes between calls.
 */
#include "app/autopilot/GroundSteering.h"

#include <algorithm>
#include <cmath>

namespace fp::app {
namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;
// The last stretch to a goal in the water (drinking) may wade in.
constexpr float kWadeReach = 8;

Vector2 Rotated(Vector2 v, float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Inside(const GroundRules::Area& area, Vector2 p) {
    return p.x >= area.min.x && p.x <= area.max.x && p.y >= area.min.y && p.y <= area.max.y;
}

}  // namespace

bool GroundSteering::Blocked(Vector2 from, Vector2 at, Vector2 target) const {
    const bool nearTarget = (at - target).Magnitude() < kWadeReach;
    if (!rules_.canSwim && !nearTarget && rules_.underWater && rules_.underWater(at)) return true;
    for (const GroundRules::Area& area : rules_.keepOut) {
        if (Inside(area, at) && !Inside(area, target)) return true;
    }
    if (rules_.heightAt) {
        const float run = (at - from).Magnitude();
        // Compares rise with run: over 1.5 units at a maxClimb of 1, a rise of 2 blocks and a rise
        // of 1 passes.
        if (run > 0 && rules_.heightAt(at) - rules_.heightAt(from) > rules_.maxClimb * run)
            return true;
    }
    return false;
}

bool GroundSteering::Walkable(Vector2 from, Vector2 to, Vector2 target) const {
    const Vector2 step = to - from;
    const float length = step.Magnitude();
    if (length <= 0) return true;
    // Rounding up keeps probes at most kProbeStep apart: 10 units give 7 steps of about 1.43.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kProbeStep)));
    Vector2 previous = from;
    for (int i = 1; i <= steps; ++i) {
        const Vector2 at = from + step * (static_cast<float>(i) / static_cast<float>(steps));
        if (Blocked(previous, at, target)) return false;
        previous = at;
    }
    return true;
}

std::optional<Vector2> GroundSteering::Heading(Vector2 from, Vector2 to) {
    const Vector2 toTarget = to - from;
    const float distance = toTarget.Magnitude();
    if (distance < 1e-4f) return std::nullopt;
    const Vector2 straight = toTarget / distance;
    // Ground beyond a near target must not rule out the way to it.
    const float reach = std::min(kLookAhead, distance);
    for (float turn = 0; turn <= 180; turn += kDetourStep) {
        for (int side : {side_, -side_}) {
            const Vector2 heading = Rotated(straight, turn * static_cast<float>(side));
            if (Walkable(from, from + heading * reach, to)) {
                if (turn > 0) side_ = side;
                return heading;
            }
            // With no turn both sides give the same heading, so one probe is enough.
            if (turn == 0) break;
        }
    }
    return std::nullopt;
}

}  // namespace fp::app
