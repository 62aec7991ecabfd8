#pragma once
// One row of the population's spawn table: a creature template and how many of it the pool keeps.
#include "engine/core/Template.h"

namespace fp {

struct EnemyData {
    // Builds a creature whose root carries an EnemyController (and no coordinator).
    Template enemyTemplate;
    int maxCount = 0;
};

}  // namespace fp
