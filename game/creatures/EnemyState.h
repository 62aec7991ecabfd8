#pragma once
// A creature's place in its life: in the pool, standing, chasing or fleeing, attacking, dead,
// eaten, running straight away, or turning back at the shore. The values are part of the
// contract with the content and the state dumps.
namespace fp {

enum class EnemyState {
    kFree = 0,
    kIdle = 1,
    kRun = 2,
    kDead = 3,
    kAttack = 4,
    kEaten = 5,
    kRunAway = 6,
    kChangingForcedDirection = 7,
};

const char* EnemyStateName(EnemyState state);

}  // namespace fp
