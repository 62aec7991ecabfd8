#pragma once
// The taming area around a tameable animal (tag "TamedAnimalArea"): the first mushroom that comes
// to rest inside it draws the animal over. The animal forgets it again when it gives up.
#include "engine/core/Component.h"

namespace fp {

class TamedAnimalArea : public Component {
public:
    static constexpr const char* eatItemTag = "TamingMushroom";
    // A mushroom slower than this (units per second) is at rest, unless it brings its own limit.
    static constexpr float kRestSpeed = 0.05f;

    bool hasSeenTargetFood = false;

    void OnTriggerStay(Collider& own, Collider& other) override;
};

}  // namespace fp
