#pragma once
// Steering shared by the mate and the tamed animals: turn the forward direction towards a point
// over the ground, and push the body along it while keeping its fall.
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace fp {

// Turns `self` towards `target` in the horizontal plane; `t` is the interpolation factor.
inline void TurnTowards(Transform& self, const Vector3& target, float t) {
    Vector3 direction = (target - self.position()).Normalized();
    direction.y = 0;
    if (direction.SqrMagnitude() < 1e-8f) return;
    Vector3 forward = Vector3::Slerp(self.forward(), direction, t);
    forward.y = 0;
    if (forward.SqrMagnitude() < 1e-8f) return;
    self.SetForward(forward);
}

// Horizontal velocity along the forward direction, `speed` times the fixed step.
inline void RunForward(Rigidbody& body, const Transform& self, float speed, float fixedStep) {
    Vector3 run = self.forward() * (speed * fixedStep);
    body.SetVelocity({run.x, body.velocity().y, run.z});
}

}  // namespace fp
