#pragma once
// How a collider's surface meets another: friction against sliding and bounciness (the share of
// the approach speed that comes back as it leaves). Friction of a pair is the product of the
// two; bounciness of a pair is the larger of the two, so a bouncy ball bounces off any ground.
// A body with several colliders uses its first solid collider's material for all of them.
namespace fp {

struct PhysicsMaterial {
    float friction = 0.5f;  // >= 0
    float bounciness = 0;   // 0 (dead) to 1 (no loss)
};

}  // namespace fp
