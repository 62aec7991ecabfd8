#pragma once
// The two skeletons the bodies are built on, four-legged and bird, each optionally with a rider
// figure on its back: the proportions of one animal, and the rig (bones and rest pose) made from
// them. The meshes and the clips of a body both read the same proportions.
#include "content/bodies/Rig.h"

namespace fp::content {

namespace bones {
inline constexpr const char* kBody = "Body";
inline constexpr const char* kNeck = "Body/Neck";
inline constexpr const char* kHead = "Body/Neck/Head";
inline constexpr const char* kJaw = "Body/Neck/Head/Jaw";
inline constexpr const char* kTail = "Body/Tail";
inline constexpr const char* kLegFL = "Body/LegFL";
inline constexpr const char* kLegFR = "Body/LegFR";
inline constexpr const char* kLegBL = "Body/LegBL";
inline constexpr const char* kLegBR = "Body/LegBR";
inline constexpr const char* kLowerFL = "Body/LegFL/Lower";
inline constexpr const char* kLowerFR = "Body/LegFR/Lower";
inline constexpr const char* kLowerBL = "Body/LegBL/Lower";
inline constexpr const char* kLowerBR = "Body/LegBR/Lower";
// Bird
inline constexpr const char* kWingL = "Body/WingL";
inline constexpr const char* kWingR = "Body/WingR";
inline constexpr const char* kWingTipL = "Body/WingL/Tip";
inline constexpr const char* kWingTipR = "Body/WingR/Tip";
inline constexpr const char* kLegL = "Body/LegL";
inline constexpr const char* kLegR = "Body/LegR";
// Rider
inline constexpr const char* kRider = "Body/Rider";
inline constexpr const char* kRiderHead = "Body/Rider/Head";
inline constexpr const char* kRiderArmL = "Body/Rider/ArmL";
inline constexpr const char* kRiderArmR = "Body/Rider/ArmR";
}  // namespace bones

// Metres and degrees; the body faces +Z with its feet at y = 0.
struct QuadrupedShape {
    float legLength;   // shoulder and hip pivots down to the ground
    float legRadius;
    float bodyLength;  // shoulder pivot to hip pivot
    float bodyRadius;
    float hipWidth;    // between left and right legs
    float neckLength;
    float neckRaise;   // above horizontal
    float headLength;
    float headRadius;
    float tailLength;
    float tailRadius;
    float tailDroop;   // below horizontal
    // Gait
    float walkCycle = 1.0f;  // seconds per stride
    float runCycle = 0.5f;
    float stride = 24;       // leg swing either side, walking
    float gallop = 38;
    float attackSeconds = 0.8f;
    // A rider sits this far along the back (riding bodies only).
    bool hasRider = false;
    float riderSeatZ = 0;
};

struct BirdShape {
    float legLength;
    float bodyLength;
    float bodyRadius;
    float wingInner;  // shoulder to wrist
    float wingOuter;  // wrist to tip
    float wingChord;  // front to back
    float neckLength;
    float headRadius;
    float tailLength;
    float flapCycle = 1.0f;  // seconds per wing beat
    float fastFlapCycle = 0.6f;
    float attackSeconds = 0.8f;
    bool hasRider = false;
    float riderSeatZ = 0;
};

// Where the rider figure's parts hang from its seat.
struct RiderLayout {
    static constexpr float kHeadHeight = 0.62f;
    static constexpr float kShoulderHeight = 0.5f;
    static constexpr float kShoulderHalfWidth = 0.2f;
    static constexpr float kArmLength = 0.55f;
    static constexpr float kArmRest = -35;  // forward, holding on
};

Rig QuadrupedRig(const QuadrupedShape& shape);
Rig BirdRig(const BirdShape& shape);

}  // namespace fp::content
