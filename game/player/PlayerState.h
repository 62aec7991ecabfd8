#pragma once
// The player animal's movement and action states. Drinking shares kEating, so kDrinking is never
// entered; the number values are part of the contract with the content.
namespace fp {

enum class PlayerState {
    kNone = 0,
    kIdle = 1,
    kWalk = 2,
    kRun = 3,
    kAttack = 4,
    kGetHit = 5,
    kDie = 6,
    kJump = 7,
    kDrinking = 8,
    kEating = 9,
};

}  // namespace fp
