/*
 * Merges primitives into one PartMesh per bone and layer and attaches each to its bone through the
 * builder. Every offset is in the bone's own space and scales with the shape, apart from the
 * rider's, which are mostly fixed in metres. The rig functions derive the bone pivots from the
 * same shape, so several formulas here repeat theirs, and the two sides must change together or
 * parts drift off their joints. The number and order of the attached parts do not depend on the
 * look or the proportions.
 */
#include "content/bodies/BodyMeshes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Math.h"

namespace fp::content {

namespace {

using Layer = BodyBuilder::Layer;
using P = PartMesh;

const Color kIvory{0.93f, 0.9f, 0.8f};
const Color kIron{0.3f, 0.3f, 0.33f};

// The skull sits a little ahead of the head's pivot at the top of the neck.
float SkullZ(const QuadrupedShape& s) { return 0.2f * s.headLength; }

// The larger value wins, so a small head on a heavy body still has a stout neck: head 0.2 and body
// 0.4 give max(0.14, 0.18) = 0.18.
float NeckRadius(const QuadrupedShape& s) { return std::max(s.headRadius * 0.7f, s.bodyRadius * 0.45f); }

// A point behind the pivot, since the body faces +Z: 1 unit at 30 degrees below gives (0, -0.5,
// -0.87).
Vector3 Towards(float lengthUnits, float degreesBelow) {
    const float a = degreesBelow * math::kDeg2Rad;
    return {0, -lengthUnits * std::sin(a), -lengthUnits * std::cos(a)};
}

}  // namespace

// The z is the front face of the snout block in DressQuadruped, so the two must move together.
// With headLength 0.4, headRadius 0.15 and snoutLength 0.55 it is 0.08 + 0.06 + 0.22 = 0.36.
Vector3 SnoutTip(const QuadrupedShape& s, const QuadrupedLook& look) {
    const float snout = look.snoutLength * s.headLength;
    return {0, -0.15f * s.headRadius, SkullZ(s) + 0.4f * s.headRadius + snout};
}

void DressQuadruped(BodyBuilder& b, const QuadrupedShape& s, const QuadrupedLook& look) {
    const float r = s.bodyRadius;
    // Torso and chest.
    PartMesh torso;
    // The extra 1.6 radii carry the trunk 0.8 radii past the shoulder and hip pivots. The tail's
    // pivot, 0.6 radii behind the hips, therefore starts inside it.
    torso.Add(*P::Trunk(r, s.bodyLength + 1.6f * r), {0, 0.2f * r, 0}, {90, 0, 0});
    torso.Add(*P::Ball(r * 1.1f), {0, 0.25f * r, s.bodyLength * 0.35f}, {}, {1, 1, 1.1f});
    b.Attach(bones::kBody, Layer::kFur, torso);

    // Neck up to the head's pivot.
    const float raise = s.neckRaise * math::kDeg2Rad;
    // The same offset as the head bone in QuadrupedRig; if one changes alone, the neck no longer
    // ends at the head.
    const Vector3 neckTip{0, s.neckLength * std::sin(raise), s.neckLength * std::cos(raise)};
    PartMesh neck;
    // Starting a quarter of the neck's length behind the pivot buries the lower end in the torso.
    neck.AddBetween(*P::Limb(NeckRadius(s), s.neckLength + NeckRadius(s)), -neckTip * 0.25f, neckTip);
    b.Attach(bones::kNeck, Layer::kFur, neck);

    // Skull, snout and ears; the jaw hangs below on its own bone.
    const float hr = s.headRadius, skull = SkullZ(s);
    const float snout = look.snoutLength * s.headLength;
    PartMesh skullMesh;
    skullMesh.Add(*P::Ball(hr), {0, 0.1f * hr, skull}, {}, {1, 0.9f, 1.15f});
    skullMesh.Add(*P::Block({hr * 0.9f, hr * 0.7f, snout}), {0, -0.1f * hr, skull + 0.4f * hr + snout * 0.5f});
    if (look.earSize > 0) {
        const Vector3 ear{hr * 0.4f * look.earSize, hr * 0.7f * look.earSize, hr * 0.12f};
        for (float side : {-1.0f, 1.0f}) {
            // The centre is raised by 0.4 of the ear's height, not half, which leaves the lowest
            // tenth sunk into the skull. At earSize 1 the ear is 0.7 hr tall and its underside
            // sits at about 0.68 hr.
            skullMesh.Add(*P::Block(ear), {side * hr * 0.5f, hr * 0.75f + ear.y * 0.4f, skull - 0.15f * hr},
                          {0, 0, -side * 15});
        }
    }
    b.Attach(bones::kHead, Layer::kFur, skullMesh);
    PartMesh jaw;
    // Under the snout, in the space of the jaw's pivot (which the rig puts below the skull).
    const float jawLength = snout * 0.9f;
    // Subtracting 0.25 headLength cancels the jaw bone's forward offset in the rig. The jaw's back
    // then lines up with the snout's back, and its front stops a tenth of the snout short of the
    // nose.
    jaw.Add(*P::Block({hr * 0.75f, hr * 0.25f, jawLength}),
            {0, -0.05f * hr, skull + 0.4f * hr + jawLength * 0.5f - 0.25f * s.headLength});
    b.Attach(bones::kJaw, Layer::kFur, jaw);

    PartMesh face;
    for (float side : {-1.0f, 1.0f}) {
        face.Add(*P::Ball(hr * 0.14f), {side * hr * 0.5f, 0.3f * hr, skull + 0.7f * hr}, {}, Vector3::One(), look.eyes);
    }
    const Vector3 tip = SnoutTip(s, look);
    // Centred on the snout's front face, so half of the block's 0.2 hr depth stands proud of it.
    face.Add(*P::Block({hr * 0.45f, hr * 0.3f, hr * 0.2f}), tip + Vector3{0, 0.2f * hr, 0}, {}, Vector3::One(), look.nose);
    b.Attach(bones::kHead, Layer::kDetail, face);

    // Legs: thigh to knee, then shin down to a paw whose sole is on the ground.
    const float upper = s.legLength * 0.5f, lower = s.legLength - upper;
    // Capped at 30% of the shin so that thick, short legs keep some shin above the paw: lower 0.25
    // and legRadius 0.1 give min(0.075, 0.16) = 0.075.
    const float pawHeight = std::min(0.3f * lower, s.legRadius * 1.6f);
    for (const char* leg : {bones::kLegFL, bones::kLegFR, bones::kLegBL, bones::kLegBR}) {
        // This compares pointers, not text. It holds because the loop's list is filled from these
        // same constants; a name from elsewhere would not match even when spelled alike.
        const bool hind = leg == bones::kLegBL || leg == bones::kLegBR;
        PartMesh thigh;
        // Runs half a leg radius past both hip and knee, so the pieces overlap and a bending joint
        // shows no gap.
        thigh.AddBetween(*P::Limb(s.legRadius * (hind ? 1.35f : 1.15f), upper + s.legRadius), {0, s.legRadius * 0.5f, 0},
                         {0, -upper - s.legRadius * 0.5f, 0});
        b.Attach(leg, Layer::kFur, thigh);
        PartMesh shin;
        shin.AddBetween(*P::Limb(s.legRadius * 0.8f, lower - pawHeight), {0, 0, 0}, {0, -(lower - pawHeight), 0});
        // The block's underside is exactly at -lower. The rig puts the knee halfway down a leg
        // that hangs from a pivot at height legLength, which makes that y = 0.
        shin.Add(*P::Block({s.legRadius * 2.1f, pawHeight, s.legRadius * 2.8f}),
                 {0, -lower + pawHeight * 0.5f, s.legRadius * 0.5f}, {}, Vector3::One(), look.pawShade);
        // Spells the same path as the kLower constants, so renaming those bones means changing
        // this suffix too.
        b.Attach(std::string(leg) + "/Lower", Layer::kFur, shin);
    }

    PartMesh tail;
    const float tailRadius = s.tailRadius * look.tailBush;
    // The droop is built into the mesh because the rig gives the tail bone no turn at rest. Length
    // 0.5 and radius 0.04 run from 0.02 to 0.48 along it.
    tail.AddBetween(*P::Limb(tailRadius, s.tailLength), Towards(tailRadius * 0.5f, s.tailDroop),
                    Towards(s.tailLength - tailRadius * 0.5f, s.tailDroop));
    b.Attach(bones::kTail, Layer::kFur, tail);
}

Vector3 BeakTip(const BirdShape& s) { return {0, -0.1f * s.headRadius, s.headRadius * 1.9f}; }

void DressBird(BodyBuilder& b, const BirdShape& s, const BirdLook& look) {
    const float r = s.bodyRadius;
    PartMesh body;
    body.Add(*P::Trunk(r, s.bodyLength), {0, 0, 0}, {90, 0, 0}, {1, 1, 0.9f});
    b.Attach(bones::kBody, Layer::kFur, body);

    PartMesh neck;
    // Repeats the head bone's offset in BirdRig. Two equal parts of 0.7 make a 45 degree rise of
    // about 0.99 neck lengths.
    const Vector3 headAt{0, s.neckLength * 0.7f, s.neckLength * 0.7f};
    neck.AddBetween(*P::Limb(r * 0.5f, s.neckLength + r * 0.5f), {0, -r * 0.1f, -r * 0.1f}, headAt);
    b.Attach(bones::kNeck, Layer::kFur, neck);

    const float hr = s.headRadius;
    PartMesh head;
    head.Add(*P::Ball(hr), {0, 0, hr * 0.3f}, {}, {1, 0.95f, 1.2f}, look.head);
    head.Add(*P::Block({hr * 0.5f, hr * 0.55f, hr * 0.9f}), {0, -0.05f * hr, hr * 1.3f}, {15, 0, 0}, Vector3::One(), look.beak);
    head.Add(*P::Block({hr * 0.35f, hr * 0.4f, hr * 0.3f}), BeakTip(s) + Vector3{0, -0.1f * hr, 0}, {40, 0, 0},
             Vector3::One(), look.beak);
    for (float side : {-1.0f, 1.0f}) {
        head.Add(*P::Ball(hr * 0.15f), {side * hr * 0.6f, hr * 0.25f, hr * 0.75f}, {}, Vector3::One(),
                 {0.9f, 0.6f, 0.1f});
    }
    b.Attach(bones::kHead, Layer::kDetail, head);

    PartMesh tail;
    tail.Add(*P::Block({s.tailLength * 0.8f, r * 0.12f, s.tailLength}), {0, 0, -s.tailLength * 0.5f}, {-8, 0, 0});
    b.Attach(bones::kTail, Layer::kFur, tail);

    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        PartMesh arm;
        // Spans shoulder to wrist, ending where the rig hangs the tip bone. A chord of 0.4 reaches
        // 0.1 ahead of the pivot and 0.3 behind it.
        arm.Add(*P::Block({s.wingInner, r * 0.18f, s.wingChord}), {side * s.wingInner * 0.5f, 0, -s.wingChord * 0.25f});
        b.Attach(left ? bones::kWingL : bones::kWingR, Layer::kFur, arm);
        PartMesh hand;
        // Two rows of primaries, the lower ones longer, so the tip frays like feathers.
        hand.Add(*P::Block({s.wingOuter * 0.8f, r * 0.12f, s.wingChord * 0.85f}),
                 {side * s.wingOuter * 0.4f, 0, -s.wingChord * 0.25f});
        hand.Add(*P::Block({s.wingOuter, r * 0.08f, s.wingChord * 0.35f}),
                 {side * s.wingOuter * 0.5f, -r * 0.03f, -s.wingChord * 0.5f}, {0, side * 8, 0},
                 Vector3::One(), {0.7f, 0.7f, 0.7f});
        b.Attach(left ? bones::kWingTipL : bones::kWingTipR, Layer::kFur, hand);

        // Feathered legs down to the ground, bare yellow toes over their ends.
        PartMesh leg;
        // BirdRig sets the hip half a body radius below the body's pivot, so the leg is shorter by
        // the same amount. With legLength 0.3 and radius 0.2, a 0.2 leg hangs from a hip at 0.2
        // and ends on the ground.
        const float length = s.legLength - r * 0.5f;
        leg.AddBetween(*P::Limb(r * 0.14f, length), {0, 0, 0}, {0, -length, 0});
        b.Attach(left ? bones::kLegL : bones::kLegR, Layer::kFur, leg);
        PartMesh foot;
        foot.Add(*P::Block({r * 0.5f, r * 0.12f, r * 0.6f}), {0, -length + r * 0.06f, r * 0.15f}, {}, Vector3::One(),
                 look.beak);
        b.Attach(left ? bones::kLegL : bones::kLegR, Layer::kDetail, foot);
    }
}

void DressRider(BodyBuilder& b, float mountHalfWidth, float legDrop) {
    using L = RiderLayout;
    const Color tunic{0.55f, 0.22f, 0.15f}, trousers{0.3f, 0.25f, 0.2f}, skin{0.85f, 0.65f, 0.5f};
    const Color hair{0.25f, 0.16f, 0.1f}, wood{0.45f, 0.32f, 0.2f};
    PartMesh seat;
    seat.AddBetween(*P::Limb(0.15f, 0.5f), {0, 0.05f, 0}, {0, 0.55f, 0}, tunic);
    for (float side : {-1.0f, 1.0f}) {
        // Thighs over the flanks, shins hanging down them.
        const Vector3 knee{side * (mountHalfWidth + 0.06f), -legDrop * 0.45f, 0.15f};
        // The limb's length is measured between the same two points it is placed on, so both must
        // be edited together. A half width of 0.3 and a drop of 0.5 put the knee 0.36 out and
        // 0.225 down.
        seat.AddBetween(*P::Limb(0.07f, (knee - Vector3{side * 0.1f, 0.05f, 0}).Magnitude()),
                        {side * 0.1f, 0.05f, 0}, knee, trousers);
        const Vector3 foot{side * (mountHalfWidth + 0.02f), -legDrop, 0.05f};
        seat.AddBetween(*P::Limb(0.06f, (foot - knee).Magnitude()), knee, foot, trousers);
    }
    b.Attach(bones::kRider, Layer::kRider, seat);

    PartMesh head;
    head.Add(*P::Ball(0.11f), {0, 0.1f, 0}, {}, Vector3::One(), skin);
    head.Add(*P::Block({0.2f, 0.08f, 0.2f}), {0, 0.19f, -0.02f}, {}, Vector3::One(), hair);
    b.Attach(bones::kRiderHead, Layer::kRider, head);

    for (const char* arm : {bones::kRiderArmL, bones::kRiderArmR}) {
        PartMesh mesh;
        mesh.AddBetween(*P::Limb(0.05f, L::kArmLength), {0, 0.02f, 0}, {0, -L::kArmLength + 0.02f, 0}, skin);
        if (arm == bones::kRiderArmR) {
            // A spear held level across the hand.
            mesh.AddBetween(*P::Rod(0.015f, 1.5f), {0, -L::kArmLength, -0.5f}, {0, -L::kArmLength, 1.0f}, wood);
            // Its centre at 1.07 less half its 0.14 length is 1.0, so the head begins where the
            // shaft ends.
            mesh.Add(*P::Block({0.04f, 0.04f, 0.14f}), {0, -L::kArmLength, 1.07f}, {}, Vector3::One(), kIron);
        }
        b.Attach(arm, Layer::kRider, mesh);
    }
}

Entity& MakeCollar(BodyBuilder& b, float neckRadius) {
    PartMesh collar;
    collar.Add(*Mesh::Cylinder(neckRadius * 1.15f, neckRadius * 0.5f, 8), {0, 0, 0}, {90, 0, 0}, Vector3::One(),
               {0.35f, 0.22f, 0.12f});
    for (int i = 0; i < 4; ++i) {
        // Gives 45, 135, 225 and 315 degrees, with the spikes centred 1.3 neck radii out, just
        // beyond the collar's 1.15.
        const float a = (45.0f + 90.0f * static_cast<float>(i)) * math::kDeg2Rad;
        const Vector3 out{std::cos(a), std::sin(a), 0};
        collar.Add(*P::Block({neckRadius * 0.25f, neckRadius * 0.25f, neckRadius * 0.6f}), out * (neckRadius * 1.3f),
                   {0, 0, 0}, Vector3::One(), kIvory);
    }
    Entity& weapon = b.Prop(bones::kNeck, "Weapon", collar);
    weapon.SetActive(false);
    return weapon;
}

}  // namespace fp::content
