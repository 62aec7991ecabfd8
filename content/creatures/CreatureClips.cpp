/*
 * Builds creature animation clips from a body's measurements, writing bone poses as functions of a
 * phase p that runs from 0 to 1 over the clip. Each public builder returns a map from animator
 * state to clip. Legged bodies take the shared gaits first and then assign their own states, so a
 * later assignment replaces a shared clip, while fish draw their whole set here. Strikes blend two
 * weights, Windup and Blow, and carry their events at fixed phases. Torn supplies the eaten clip
 * for all three kinds of body.
 */
#include "content/creatures/CreatureClips.h"

#include <algorithm>

#include "content/bodies/BodyClips.h"
#include "content/bodies/ClipSketch.h"

namespace fp::content {

namespace {

using CA = CreatureAnimator;
using PA = PlayerAnimator;
using wave::Hold;
using wave::Ramp;
using wave::Sin;

// Tied to the curves below: the hit falls at 0.45, where Windup has run out and Blow is close to
// its peak, and completion at 0.85, inside the same loop. A 0.7 second clip fires them at 0.315 s
// and 0.595 s.
constexpr float kStrikePhase = 0.45f;
constexpr float kStrikeDone = 0.85f;

std::string ClipName(const std::string& prefix, const char* state) {
    return prefix.empty() ? std::string(state) : prefix + "/" + state;
}

void StrikeEvents(ClipSketch& c) {
    c.Event(CA::kStrikeEvent, kStrikePhase);
    c.Event(CA::kAttackCompleteEvent, kStrikeDone);
}

// The gaits the player's bodies of the same skeleton use, under the creature's state names.
void TakeShared(const ClipSet& body, CreatureClipSet& clips) {
    // Attack and Eaten are not in this list because the callers build them. A state the body set
    // lacks is skipped and gets no entry.
    for (const char* state : {CA::kIdle, CA::kWalk, CA::kRun, CA::kSwim, CA::kGotHit, CA::kDie}) {
        auto clip = body.find(state);
        if (clip != body.end()) clips[state] = clip->second;
    }
}

// Wind up (0 .. 0.35), strike (to 0.5), recover: the pose's weight at a phase.
float Windup(float p) {
    // Windup fades between 0.35 and 0.45 while Blow rises between 0.35 and 0.47, so a pose passes
    // from one to the other without dropping back to rest in between.
    return Hold(p, 0.05f, 0.35f, 0.35f, 0.45f);
}
float Blow(float p) {
    return Hold(p, 0.35f, 0.47f, 0.55f, 0.9f);
}

std::shared_ptr<AnimationClip> QuadrupedStrike(const Rig& rig, const QuadrupedShape& s,
                                               Strike strike, const std::string& name) {
    ClipSketch c(rig, name, s.attackSeconds, true);
    const float reach = s.bodyLength * 0.25f;
    switch (strike) {
        case Strike::kBite:
        case Strike::kPeck:
            // The body draws back, then lunges: with a bodyLength of 1.2, reach is 0.3, so the
            // body sits at -0.12 when Windup is 1 and Blow 0, and at +0.3 when they swap.
            c.Shift(bones::kBody, [=](float p) {
                return Vector3{0, -0.04f * s.legLength * Windup(p),
                               reach * (Blow(p) - 0.4f * Windup(p))};
            });
            c.Turn(bones::kNeck, [](float p) {
                return Vector3{-15 * Windup(p) + 20 * Blow(p), 0, 0};
            });
            c.Turn(bones::kJaw, [](float p) { return Vector3{30 * Windup(p), 0, 0}; });
            c.Turn(bones::kTail, [](float p) { return Vector3{0, 20 * Sin(2 * p), 0}; });
            break;
        case Strike::kRam:
            c.Turn(bones::kNeck, [](float p) {
                // Equal weights keep the neck lowered by about 35 degrees through the change from
                // windup to blow, so the head does not lift just before impact.
                return Vector3{35 * Windup(p) + 35 * Blow(p), 0, 0};
            });
            c.Turn(bones::kHead, [](float p) {
                return Vector3{15 * Windup(p) - 25 * Blow(p), 0, 0};
            });
            c.Shift(bones::kBody, [=](float p) {
                return Vector3{0, 0, reach * 1.6f * (Blow(p) - 0.6f * Windup(p))};
            });
            c.Turn(bones::kLegFL, [](float p) { return Vector3{-25 * Windup(p), 0, 0}; });
            c.Turn(bones::kLegFR, [](float p) { return Vector3{-25 * Windup(p), 0, 0}; });
            c.Turn(bones::kLegBL, [](float p) { return Vector3{25 * Blow(p), 0, 0}; });
            c.Turn(bones::kLegBR, [](float p) { return Vector3{25 * Blow(p), 0, 0}; });
            break;
        case Strike::kSwipe: {
            // Rears on the hind legs, then one paw comes down across.
            auto rear = [](float p) { return Hold(p, 0.05f, 0.35f, 0.5f, 0.85f); };
            // The rearing curve holds to 0.5, past the hit at 0.45, so the body is still up when
            // the paw lands. The curves copy it because it goes out of scope before Build is
            // called.
            c.Turn(bones::kBody, [=](float p) { return Vector3{-35 * rear(p), 0, 0}; });
            c.Shift(bones::kBody, [=](float p) {
                return Vector3{0, s.legLength * 0.3f * rear(p), 0};
            });
            c.Turn(bones::kLegFL, [](float p) {
                return Vector3{-70 * Windup(p) + 40 * Blow(p), 0, -20 * Blow(p)};
            });
            c.Turn(bones::kLegFR, [=](float p) { return Vector3{-40 * rear(p), 0, 0}; });
            // The hind legs turn by the opposite of the body's pitch, 35 against -35, which keeps
            // them upright while it rears.
            c.Turn(bones::kLegBL, [=](float p) { return Vector3{35 * rear(p), 0, 0}; });
            c.Turn(bones::kLegBR, [=](float p) { return Vector3{35 * rear(p), 0, 0}; });
            c.Turn(bones::kNeck, [=](float p) { return Vector3{30 * rear(p), 0, 0}; });
            c.Turn(bones::kJaw, [=](float p) { return Vector3{25 * rear(p), 0, 0}; });
            break;
        }
        case Strike::kKick:
            c.Turn(bones::kBody, [](float p) { return Vector3{20 * Blow(p), 0, 0}; });
            c.Turn(bones::kLegBL, [](float p) {
                return Vector3{-20 * Windup(p) + 80 * Blow(p), 0, 0};
            });
            c.Turn(bones::kLegBR, [](float p) {
                return Vector3{-20 * Windup(p) + 80 * Blow(p), 0, 0};
            });
            c.Turn(bones::kLegFL, [](float p) { return Vector3{-15 * Blow(p), 0, 0}; });
            c.Turn(bones::kLegFR, [](float p) { return Vector3{-15 * Blow(p), 0, 0}; });
            break;
        case Strike::kSnap:
            c.Turn(bones::kHead, [](float p) { return Vector3{-25 * Windup(p), 0, 25 * Blow(p)}; });
            c.Turn(bones::kJaw, [](float p) {
                // The second factor shuts the jaw sooner than Windup alone would: with both
                // weights at 0.5 it is open 13.75 degrees instead of 27.5.
                return Vector3{55 * Windup(p) * (1 - Blow(p)), 0, 0};
            });
            c.Turn(bones::kBody, [](float p) { return Vector3{0, 0, 20 * Blow(p)}; });
            c.Shift(bones::kBody, [=](float p) { return Vector3{0, 0, reach * Blow(p)}; });
            c.Turn(bones::kTail, [](float p) { return Vector3{0, -30 * Blow(p), 0}; });
            break;
    }
    StrikeEvents(c);
    return c.Build();
}

// The carcass sinks and flattens as it is torn apart.
std::shared_ptr<AnimationClip> Torn(const Rig& rig, const char* body, float lying, float sink,
                                    float roll, const std::string& name) {
    ClipSketch c(rig, name, 1.2f, false);
    // Starts already lowered by lying, so it picks up from a body on the ground, not a standing
    // one. With lying 0.39 and sink 0.16 the body goes from -0.39 to -0.55.
    c.Shift(body, [=](float p) { return Vector3{0, -lying - sink * Ramp(p, 0, 1), 0}; });
    c.Turn(body, [=](float p) { return Vector3{0, 10 * Sin(3 * p) * (1 - p), roll}; });
    c.Event(CA::kEatCompleteEvent, 1.0f);
    return c.Build();
}

}  // namespace

// Offsets are relative to the parent bone, as the bone paths show: a fish 1 long with a tailLength
// of 0.2 has its tail joint at -0.45 and its fin 0.65 behind the body's bone. Half the height
// under the body puts the belly at the root's level.
Rig FishRig(const FishShape& s) {
    Rig rig;
    rig.Add(fish_bones::kBody, {0, s.height * 0.5f, 0});
    rig.Add(fish_bones::kTail, {0, 0, -s.length * 0.45f});
    rig.Add(fish_bones::kFin, {0, 0, -s.tailLength});
    rig.Add(fish_bones::kJaw, {0, -s.height * 0.15f, s.length * 0.4f});
    rig.Add(fish_bones::kFinL, {-s.width * 0.5f, -s.height * 0.1f, s.length * 0.15f});
    rig.Add(fish_bones::kFinR, {s.width * 0.5f, -s.height * 0.1f, s.length * 0.15f});
    return rig;
}

CreatureClipSet CreatureClips::Quadruped(const Rig& rig, const QuadrupedShape& s, Strike strike,
                                         const std::string& prefix) {
    CreatureClipSet clips;
    TakeShared(QuadrupedClips::Make(rig, s, prefix), clips);
    clips[CA::kAttack] = QuadrupedStrike(rig, s, strike, ClipName(prefix, CA::kAttack));
    // The drop that leaves the body's bone 1.05 radii above the ground, given that it stands
    // legLength high.
    const float lying = s.legLength - s.bodyRadius * 1.05f;
    clips[CA::kEaten] =
        Torn(rig, bones::kBody, lying, s.bodyRadius * 0.8f, 85, ClipName(prefix, CA::kEaten));
    return clips;
}

CreatureClipSet CreatureClips::Bird(const Rig& rig, const BirdShape& s, const std::string& prefix) {
    CreatureClipSet clips;
    TakeShared(BirdClips::Make(rig, s, prefix), clips);
    // Pecks from the air: the head darts down, the wings hold the bird over its target.
    ClipSketch c(rig, ClipName(prefix, CA::kAttack), s.attackSeconds, true);
    c.Turn(bones::kNeck, [](float p) { return Vector3{-20 * Windup(p) + 60 * Blow(p), 0, 0}; });
    c.Turn(bones::kWingL, [](float p) { return Vector3{0, 0, 50 * Sin(2 * p)}; });
    c.Turn(bones::kWingR, [](float p) { return Vector3{0, 0, -50 * Sin(2 * p)}; });
    c.Turn(bones::kBody, [](float p) { return Vector3{25 * Blow(p), 0, 0}; });
    StrikeEvents(c);
    clips[CA::kAttack] = c.Build();
    // Afloat: wings folded, the body bobbing, the feet paddling under it.
    ClipSketch swim(rig, ClipName(prefix, CA::kSwim), s.flapCycle * 2, true);
    swim.Shift(bones::kBody, [=](float p) {
        return Vector3{0, -s.legLength * 0.8f + 0.02f * Sin(p), 0};
    });
    // The pitch runs a quarter cycle ahead of the bob, so the bird rocks over the swell instead of
    // moving as one stiff piece.
    swim.Turn(bones::kBody, [](float p) { return Vector3{3 * Sin(p + 0.25f), 0, 0}; });
    swim.Turn(bones::kLegL, [](float p) { return Vector3{40 * Sin(p), 0, 0}; });
    swim.Turn(bones::kLegR, [](float p) { return Vector3{-40 * Sin(p), 0, 0}; });
    swim.Turn(bones::kNeck, [](float p) { return Vector3{6 * Sin(2 * p), 0, 0}; });
    // Replaces any swim clip that TakeShared copied, so it has to come after that call.
    clips[CA::kSwim] = swim.Build();
    clips[CA::kEaten] = Torn(rig, bones::kBody, s.legLength * 0.6f, s.bodyRadius * 0.7f, 80,
                             ClipName(prefix, CA::kEaten));
    return clips;
}

CreatureClipSet CreatureClips::Fish(const Rig& rig, const FishShape& s, const std::string& prefix) {
    namespace fb = fish_bones;
    CreatureClipSet clips;
    // The tail beats sideways, the body answers a little against it.
    auto swim = [&](const char* state, float cycle, float beat) {
        ClipSketch c(rig, ClipName(prefix, state), cycle, true);
        c.Turn(fb::kTail, [=](float p) { return Vector3{0, beat * Sin(p), 0}; });
        // The fin trails the tail by 0.15 of a beat, which makes the bend travel backwards along
        // the fish. For a beat of 22 it swings 13.2 degrees, and the body 4.4 the other way.
        c.Turn(fb::kFin, [=](float p) { return Vector3{0, beat * 0.6f * Sin(p - 0.15f), 0}; });
        c.Turn(fb::kBody, [=](float p) { return Vector3{0, -beat * 0.2f * Sin(p), 0}; });
        c.Turn(fb::kFinL, [=](float p) { return Vector3{0, 0, -20 - 15 * Sin(p)}; });
        c.Turn(fb::kFinR, [=](float p) { return Vector3{0, 0, 20 + 15 * Sin(p)}; });
        // Clamped at zero so the jaw opens downwards and never turns up into the head.
        c.Turn(fb::kJaw, [](float p) { return Vector3{8 * std::max(0.0f, Sin(2 * p)), 0, 0}; });
        return c.Build();
    };
    clips[CA::kIdle] = swim(CA::kIdle, s.beatCycle * 2, 12);
    // Walk and swim move alike; two clips are made because each carries its own state's name.
    clips[CA::kWalk] = swim(CA::kWalk, s.beatCycle, 22);
    clips[CA::kSwim] = swim(CA::kSwim, s.beatCycle, 22);
    clips[CA::kRun] = swim(CA::kRun, s.beatCycle * 0.5f, 32);

    ClipSketch attack(rig, ClipName(prefix, CA::kAttack), 0.7f, true);
    attack.Shift(fb::kBody, [=](float p) {
        return Vector3{0, 0, s.length * 0.5f * (Blow(p) - 0.3f * Windup(p))};
    });
    attack.Turn(fb::kJaw, [](float p) { return Vector3{40 * Windup(p), 0, 0}; });
    attack.Turn(fb::kTail, [](float p) { return Vector3{0, 40 * Sin(2 * p) * Windup(p), 0}; });
    StrikeEvents(attack);
    clips[CA::kAttack] = attack.Build();

    ClipSketch hit(rig, ClipName(prefix, CA::kGotHit), 0.4f, false);
    hit.Turn(fb::kBody, [](float p) {
        // Fast out, slow back: in this 0.4 second clip the jolt peaks by 0.08 s and takes from
        // 0.12 s to 0.4 s to settle.
        return Vector3{0, 25 * Hold(p, 0, 0.2f, 0.3f, 1), 15 * Hold(p, 0, 0.2f, 0.3f, 1)};
    });
    hit.Turn(fb::kTail, [](float p) { return Vector3{0, -40 * Hold(p, 0, 0.2f, 0.3f, 1), 0}; });
    clips[CA::kGotHit] = hit.Build();

    // Rolls belly up, tail still.
    ClipSketch die(rig, ClipName(prefix, CA::kDie), 1.4f, false);
    die.Turn(fb::kBody, [](float p) { return Vector3{0, 0, 180 * Ramp(p, 0.1f, 0.8f)}; });
    die.Turn(fb::kTail, [](float p) { return Vector3{0, 30 * Sin(3 * p) * (1 - p), 0}; });
    die.Turn(fb::kFinL, [](float p) { return Vector3{0, 0, -60 * Ramp(p, 0, 0.5f)}; });
    die.Turn(fb::kFinR, [](float p) { return Vector3{0, 0, 60 * Ramp(p, 0, 0.5f)}; });
    // The roll ends at phase 0.8, 1.12 s in, so the body is already still when this fires at 1.4
    // s.
    die.Event(CA::kDeathCompleteEvent, 1.0f);
    clips[CA::kDie] = die.Build();
    // The roll of 180 matches the pose the death clip ends in, so the carcass does not flip over
    // when eating starts.
    clips[CA::kEaten] = Torn(rig, fb::kBody, 0, s.height, 180, ClipName(prefix, CA::kEaten));
    return clips;
}

}  // namespace fp::content
