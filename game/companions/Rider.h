#pragma once
// The rider figure sitting on a ridden body: it idles on its own animator and freezes when the
// player dies.
#include "engine/core/Component.h"
#include "game/player/PlayerRider.h"

namespace fp {

class Animator;

class Rider : public Component, public PlayerRider {
public:
    void Stop() override;

    Ref<Animator> myAnimator;

protected:
    void OnStart() override;
};

}  // namespace fp
