#pragma once
// Chooses where to head on the ground plane: straight at the target when the way is walkable,
// otherwise the smallest detour to either side that keeps out of water the animal cannot cross,
// off slopes too steep to climb and out of places to keep away from. It keeps to the side it
// chose last, so it does not swing between two detours around the same obstacle.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace fp::app {

struct GroundRules {
    std::function<float(Vector2)> heightAt;
    std::function<bool(Vector2)> underWater;
    bool canSwim = false;
    float maxClimb = 1.0f;  // height gained per unit walked
    struct Area {
        Vector2 min, max;
    };
    std::vector<Area> keepOut;  // entered only when the target lies inside
};

class GroundSteering {
public:
    static constexpr float kLookAhead = 12;  // units probed along each heading
    static constexpr float kProbeStep = 1.5f;
    static constexpr float kDetourStep = 20;  // degrees between headings tried

    explicit GroundSteering(GroundRules rules) : rules_(std::move(rules)) {}

    // A unit heading from `from` towards `to`; none when every heading is blocked.
    std::optional<Vector2> Heading(Vector2 from, Vector2 to);
    // True when walking the straight segment is allowed for a goal at `target`.
    bool Walkable(Vector2 from, Vector2 to, Vector2 target) const;

private:
    bool Blocked(Vector2 from, Vector2 at, Vector2 target) const;

    GroundRules rules_;
    int side_ = 1;
};

}  // namespace fp::app
