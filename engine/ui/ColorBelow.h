#pragma once
// Recolours a whole widget at once: every image and text on the entity and below it, inactive
// ones included (so they show the colour when they appear).
#include "engine/core/math/Color.h"

namespace fp {

class Entity;

enum class AlphaHandling {
    kReplace,  // the colour's alpha too: a disabled look with its own transparency
    kKeep,     // only r, g, b: faded or hidden parts stay as they are
};

void SetColorBelow(Entity& entity, Color color, AlphaHandling alpha = AlphaHandling::kReplace);

}  // namespace fp
