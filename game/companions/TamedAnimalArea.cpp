#include "game/companions/TamedAnimalArea.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/companions/TamedAnimal.h"
#include "game/effects/Projectile.h"

namespace fp {

void TamedAnimalArea::GiveUpOn(Entity& food) {
    hasSeenTargetFood = false;
    givenUp_ = Ref<Entity>(food);
}

void TamedAnimalArea::OnTriggerStay(Collider& own, Collider& other) {
    if (hasSeenTargetFood || &own.entity() != &entity()) return;
    Entity& mushroom = other.entity();
    if (!mushroom.CompareTag(eatItemTag) || givenUp_.Get() == &mushroom) return;
    Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    // A thrown mushroom counts once it has come down here: tumbling, it may roll on for metres
    // and would leave the area before it rests. A resting body still jitters by tiny amounts;
    // exact zero may never come.
    const Projectile* thrown = mushroom.GetComponent<Projectile>();
    const float restSpeed = thrown ? thrown->restSpeed : kRestSpeed;
    const bool landed = thrown && thrown->hasLanded();
    if (!landed && body->velocity().Magnitude() > restSpeed) return;
    hasSeenTargetFood = true;
    if (auto* animal = GetComponentInParent<TamedAnimal>()) animal->PrepareToRun(mushroom.transform());
}

}  // namespace fp
