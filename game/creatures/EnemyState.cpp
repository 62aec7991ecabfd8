#include "game/creatures/EnemyState.h"

namespace fp {

// Maps a state to fixed text for display; the strings are literals, so the caller must not free
// them.
const char* EnemyStateName(EnemyState state) {
    switch (state) {
        case EnemyState::kFree:
            return "free";
        case EnemyState::kIdle:
            return "idle";
        case EnemyState::kRun:
            return "run";
        case EnemyState::kDead:
            return "dead";
        case EnemyState::kAttack:
            return "attack";
        case EnemyState::kEaten:
            return "eaten";
        case EnemyState::kRunAway:
            return "runAway";
        case EnemyState::kChangingForcedDirection:
            return "changingForcedDirection";
    }
    // Reached by a number outside the enumeration, such as 8 cast to EnemyState.
    return "?";
}

}  // namespace fp
