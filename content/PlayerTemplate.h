#pragma once
// The player entity as the game spawns it, before a body is assembled on it.
#include "engine/core/Template.h"

namespace fp::content {

// Hub, assembly, rigid body and capsule on the root; the three volumes creatures watch, the
// mate's stop volume, the shared action details with the lava smoke, the camera's look-at point
// and the home marker below it.
Template PlayerTemplate();

}  // namespace fp::content
