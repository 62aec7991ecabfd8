#pragma once
// The taming area around a tameable animal (tag "TamedAnimalArea"): the first mushroom that comes
// to rest inside it, or a thrown one that comes down inside it, draws the animal over. When the
// animal gives up on one it cannot reach, the area looks out for another and leaves that one be.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class TamedAnimalArea : public Component {
public:
    static constexpr const char* eatItemTag = "TamingMushroom";
    // A mushroom slower than this (units per second) is at rest, unless it brings its own limit.
    static constexpr float kRestSpeed = 0.05f;

    bool hasSeenTargetFood = false;

    void GiveUpOn(Entity& food);
    void OnTriggerStay(Collider& own, Collider& other) override;

private:
    Ref<Entity> givenUp_;
};

}  // namespace fp
