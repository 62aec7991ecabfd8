#pragma once
// The procedural clips of the wildlife, one per creature animator state. Four-legged creatures
// and birds keep the shared gaits of their skeleton (idle, walk, run, swim, flinch, death, read
// from each species' own proportions) and add the creature's own strike and the carcass being
// torn apart; fish have their own skeleton and clips. Events:
//   Walk, Run, Swim   "WalkBefore"/"Walk" and "RunBefore"/"Run" at footfalls (legged bodies)
//   Attack            loops while the creature attacks: "Throw" at each strike, then
//                     "AttackComplete"
//   Die               "DeathComplete" once the body lies still
//   Eaten             "EatComplete" once the carcass is gone
#include <string>

#include "content/bodies/BodyRigs.h"
#include "content/creatures/CreatureAnimator.h"

namespace fp::content {

// How a creature strikes.
enum class Strike {
    kBite,   // lunge and snap (wolf, hyena)
    kRam,    // head down, charge into the target (boar, goat, deer)
    kSwipe,  // rear up and claw (bear)
    kKick,   // hind legs lash out (rabbit)
    kSnap,   // jaws gape wide and shut with a roll (crocodile)
    kPeck,   // birds
};

// A fish: a body along +Z, a tail that beats sideways with a fin at its end.
struct FishShape {
    float length;
    float height;  // of the body, top to belly
    float width;
    float tailLength;
    float finSize;
    float beatCycle = 0.6f;  // seconds per tail beat, cruising
};

namespace fish_bones {
inline constexpr const char* kBody = "Body";
inline constexpr const char* kTail = "Body/Tail";
inline constexpr const char* kFin = "Body/Tail/Fin";
inline constexpr const char* kJaw = "Body/Jaw";
inline constexpr const char* kFinL = "Body/FinL";
inline constexpr const char* kFinR = "Body/FinR";
}  // namespace fish_bones

Rig FishRig(const FishShape& shape);

class CreatureClips {
public:
    // Clips named "<prefix>/<state>", or just "<state>" without a prefix.
    static CreatureClipSet Quadruped(const Rig& rig, const QuadrupedShape& shape, Strike strike,
                                     const std::string& prefix);
    static CreatureClipSet Bird(const Rig& rig, const BirdShape& shape, const std::string& prefix);
    static CreatureClipSet Fish(const Rig& rig, const FishShape& shape, const std::string& prefix);
};

}  // namespace fp::content
