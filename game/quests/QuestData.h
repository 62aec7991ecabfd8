#pragma once
// One row of the quest chain: the title the HUD shows and the recipe of the quest entity, whose
// goals stand at their places in the world.
#include <string>

#include "engine/core/Template.h"

namespace fp {

struct QuestData {
    std::string title;
    Template questTemplate;
};

}  // namespace fp
