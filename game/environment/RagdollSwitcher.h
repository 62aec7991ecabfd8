#pragma once
// Turns the limbs of a body loose or holds them to the animation: every collider below switches
// with `enable`, every rigid body below becomes kinematic without it.
#include "engine/core/Component.h"

namespace fp {

class RagdollSwitcher : public Component {
public:
    void EnableRagdoll(bool enable);
};

}  // namespace fp
