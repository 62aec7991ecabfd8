#pragma once
// A log: touching it raises the next pieces of its shelter. One-shot.
#include "engine/core/Component.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp::world {

// In its own namespace: the engine's log already owns the name fp::Log.
class Log : public Component, public PlayerLog {
public:
    int targetShelterNumber = 1;  // authored

    void Touch() override;
};

}  // namespace fp::world
