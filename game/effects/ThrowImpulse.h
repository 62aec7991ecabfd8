#pragma once
// The throw shared by spell balls and mushrooms: the body goes dynamic, leaves the thrower's
// hierarchy, and gets an impulse of (0, 0.8, 1) in the thrower's frame (0.8 up for every 1
// forward, not normalised) times `force` times the physics step; its audio takes the effects
// volume.
namespace fp {

class Component;
class Rigidbody;
class Transform;

void LaunchThrown(Component& thrown, Rigidbody* body, Transform& thrower, float force);

}  // namespace fp
