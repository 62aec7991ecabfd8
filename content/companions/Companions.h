#pragma once
// The companions as the island has them: the two shelters that rise from logs (the first in the
// valley, holding the tamed animals' standing points; the second at the forest's edge), the three
// tameable animals standing ready to be tamed and ridden, and the mate, of the player's own kind
// and tattoo.
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/math/Vector3.h"

namespace fp {
class GameController;
class Scene;
class Shelter;
}  // namespace fp

namespace fp::content {

// A shelter's hut: posts, walls and a roof, one piece a child, raised in building order.
Shelter& BuildShelter(Scene& scene, int number, Vector3 ground, float yaw);
// Both shelters, put on the controller's list (the first one first).
void BuildShelters(Scene& scene, GameController& controller);

// Tamed animal n at n - 1: elk, woolly rhino, great eagle. A quest adds its MiniQuest to one.
std::vector<Template> TamedAnimalTemplates();

// Built when instantiated, so it wears the body and tattoo stored at that moment.
Template MateTemplate();

}  // namespace fp::content
