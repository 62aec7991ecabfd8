/*
 * Detaches a thrown object, pushes it off in the thrower's frame and sets its sound volume.
 */
#include "game/effects/ThrowImpulse.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameflow/GameController.h"

namespace fp {

void LaunchThrown(Component& thrown, Rigidbody* body, Transform& thrower, float force) {
    // With force 500 and a step of 0.02 s the factor is 10: 8 up and 10 forward.
    const Vector3 impulse =
        thrower.TransformDirection({0, 0.8f, 1}) * force * thrown.scene().time().fixedDeltaTime();
    Transform& self = thrown.transform();
    self.SetParent(self.root().parent());
    if (body) {
        // A kinematic body ignores forces, so this precedes the impulse.
        body->SetIsKinematic(false);
        body->AddForce(impulse, ForceMode::kImpulse);
    }
    if (auto* source = thrown.GetComponent<AudioSource>()) {
        GameController* game = GameController::SharedController();
        source->SetVolume(game ? game->GetSfxVolume() : 1.0f);
    }
}

}  // namespace fp
