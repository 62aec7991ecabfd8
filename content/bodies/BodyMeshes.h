#pragma once
// Dresses a rig's bones in primitives: the common parts of a four-legged body and of a bird,
// the rider figure, and the collar weapon. What sets one animal apart (a hump, fangs, antlers)
// is added by its recipe on top.
#include "content/bodies/BodyBuilder.h"
#include "content/bodies/BodyRigs.h"

namespace fp::content {

struct QuadrupedLook {
    Color pawShade{0.55f, 0.55f, 0.55f};  // multiplies the fur
    Color eyes{0.08f, 0.06f, 0.05f};
    Color nose{0.1f, 0.08f, 0.08f};
    float earSize = 1;  // 0 for none
    float tailBush = 1;  // tail thickness factor
    float snoutLength = 0.55f;  // of the head's length
};

// Where the snout ends in the head bone's space (the mouth: throw origin, effects).
Vector3 SnoutTip(const QuadrupedShape& shape, const QuadrupedLook& look);

void DressQuadruped(BodyBuilder& builder, const QuadrupedShape& shape, const QuadrupedLook& look);

struct BirdLook {
    Color head{0.95f, 0.94f, 0.9f};
    Color beak{0.95f, 0.75f, 0.2f};
};
Vector3 BeakTip(const BirdShape& shape);
void DressBird(BodyBuilder& builder, const BirdShape& shape, const BirdLook& look);

// The rider sits on a back `mountHalfWidth` wide; its legs hang `legDrop` down the flanks.
void DressRider(BodyBuilder& builder, float mountHalfWidth, float legDrop);

// A spiked collar on the neck: the weapon shown once it is found. Built inactive.
Entity& MakeCollar(BodyBuilder& builder, float neckRadius);

}  // namespace fp::content
