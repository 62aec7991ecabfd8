#pragma once
// The player's mate. For now it remembers whom to follow; following comes with the companions
// work.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace fp {

class Mate : public Component {
public:
    void Activate(Transform& player) { following = Ref<Transform>(player); }
    Ref<Transform> following;
};

}  // namespace fp
