/*
 * Turns an animal's proportions into bones with a rest pose. Positions are relative to the parent
 * in the bone's path, and each parent is added before its children. The rider's bones come last,
 * so a body with a rider has the same leading bones as one without.
 */
#include "content/bodies/BodyRigs.h"

#include <cmath>

#include "engine/core/math/Math.h"

namespace fp::content {

namespace {

// `seat` is in the body bone's space; the head and arms hang from the rider bone, so moving the
// seat carries the whole figure.
void AddRider(Rig& rig, Vector3 seat) {
    using L = RiderLayout;
    rig.Add(bones::kRider, seat);
    rig.Add(bones::kRiderHead, {0, L::kHeadHeight, 0});
    rig.Add(bones::kRiderArmL, {-L::kShoulderHalfWidth, L::kShoulderHeight, 0}, {L::kArmRest, 0, 0});
    rig.Add(bones::kRiderArmR, {L::kShoulderHalfWidth, L::kShoulderHeight, 0}, {L::kArmRest, 0, 0});
}

}  // namespace

Rig QuadrupedRig(const QuadrupedShape& s) {
    Rig rig;
    const float halfLength = s.bodyLength * 0.5f;
    const float raise = s.neckRaise * math::kDeg2Rad;
    // The leg pivots share this height, as their own y is 0: legLength 0.8 puts them at 0.8 and
    // the knees at 0.4.
    rig.Add(bones::kBody, {0, s.legLength, 0});
    rig.Add(bones::kNeck, {0, s.bodyRadius * 0.35f, halfLength + s.bodyRadius * 0.2f});
    rig.Add(bones::kHead, {0, s.neckLength * std::sin(raise), s.neckLength * std::cos(raise)});
    rig.Add(bones::kJaw, {0, -s.headRadius * 0.35f, s.headLength * 0.25f});
    rig.Add(bones::kTail, {0, s.bodyRadius * 0.3f, -halfLength - s.bodyRadius * 0.6f});
    const float x = s.hipWidth * 0.5f;
    const Vector3 knee{0, -s.legLength * 0.5f, 0};
    rig.Add(bones::kLegFL, {-x, 0, halfLength});
    rig.Add(bones::kLowerFL, knee);
    rig.Add(bones::kLegFR, {x, 0, halfLength});
    rig.Add(bones::kLowerFR, knee);
    rig.Add(bones::kLegBL, {-x, 0, -halfLength});
    rig.Add(bones::kLowerBL, knee);
    rig.Add(bones::kLegBR, {x, 0, -halfLength});
    rig.Add(bones::kLowerBR, knee);
    // The seat is the top of the torso, which sits a little above the leg pivots.
    if (s.hasRider) AddRider(rig, {0, s.bodyRadius * 1.2f, s.riderSeatZ});
    return rig;
}

Rig BirdRig(const BirdShape& s) {
    Rig rig;
    const float halfLength = s.bodyLength * 0.5f;
    rig.Add(bones::kBody, {0, s.legLength, 0});
    rig.Add(bones::kNeck, {0, s.bodyRadius * 0.4f, halfLength * 0.8f});
    rig.Add(bones::kHead, {0, s.neckLength * 0.7f, s.neckLength * 0.7f});
    rig.Add(bones::kTail, {0, s.bodyRadius * 0.2f, -halfLength * 0.9f});
    // At rest the wings lie folded back along the body, the hands turned over forward onto
    // them (turning about z keeps the feathers' trailing edge on the inside).
    const Vector3 shoulder{s.bodyRadius * 0.7f, s.bodyRadius * 0.45f, halfLength * 0.3f};
    rig.Add(bones::kWingL, {-shoulder.x, shoulder.y, shoulder.z}, {0, -80, 8});
    // The pivot is at the wrist, wingInner from the shoulder. The half turn points the hand from
    // there back towards the shoulder.
    rig.Add(bones::kWingTipL, {-s.wingInner, 0, 0}, {0, 0, 180});
    rig.Add(bones::kWingR, shoulder, {0, 80, -8});
    rig.Add(bones::kWingTipR, {s.wingInner, 0, 0}, {0, 0, -180});
    // DressBird takes the same half radius off the leg mesh; changing only one lifts or sinks the
    // feet.
    const float hip = -s.bodyRadius * 0.5f;
    rig.Add(bones::kLegL, {-s.bodyRadius * 0.35f, hip, 0.05f * s.bodyLength});
    rig.Add(bones::kLegR, {s.bodyRadius * 0.35f, hip, 0.05f * s.bodyLength});
    // One radius, against 1.2 for the quadruped, because the bird's trunk is centred on the body
    // pivot rather than 0.2 radii above it.
    if (s.hasRider) AddRider(rig, {0, s.bodyRadius * 1.0f, s.riderSeatZ});
    return rig;
}

}  // namespace fp::content
