#pragma once
// Plays the entity's own audio source when the player bumps into it (a hollow log, a bell).
#include "engine/core/Component.h"

namespace fp {

class PlaySoundOnHit : public Component {
public:
    void OnContactEnter(const Contact& contact) override;
};

}  // namespace fp
