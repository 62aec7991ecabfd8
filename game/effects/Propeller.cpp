#include "game/effects/Propeller.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace fp {

void Propeller::Init(Transform& pTransform) {
    myTransform = &transform();
    myTransform->SetLocalScale(Vector3::One());
    playerTransform = &pTransform;
    initialised_ = true;
    age_ = 0;
    scene().Destroy(entity(), kLifetime);
}

void Propeller::OnFrame() {
    if (!initialised_) return;
    const float dt = scene().time().deltaTime();
    age_ += dt;
    // The player may be gone (scene reload, death swap): the bolt then simply stays.
    if (!playerTransform || !myTransform) return;
    myTransform->Translate(playerTransform->forward() * dt * kSpeed, Space::kWorld);
}

}  // namespace fp
