#pragma once
// The player's bodies, built from low-poly primitives and animated by procedural clips on the
// shared player animator: the four playable animals, the three riding bodies with their rider
// figures, and the tattoo patterns painted over a playable body.
#include <memory>
#include <vector>

#include "engine/core/Template.h"

namespace fp {
class AnimatorController;
class Material;
class Texture;
}

namespace fp::content {

// Wolf, arctic fox, sabertooth, bear, in the character editor's order. Each root carries the
// body's PlayerModelDetails; its "Model" child the animator, the AnimatorEvents and the parts.
std::vector<Template> CharacterTemplates();
// The tamed animals' riding bodies, by animal number: elk, woolly rhino, great eagle (which
// flies, and flies high).
std::vector<Template> RidingTemplates();
// The same three animals standing in the world, without a rider: each root carries the animator
// and the parts.
std::vector<Template> TameableBodies();
// For a playable body walking beside the player (the mate): its clips on triggers "Idle", "Run"
// and "Eat" instead of the player's machine.
std::shared_ptr<const AnimatorController> CompanionControllerFor(int characterIndex);

// Six patterns (stripes, spots, zigzag, rings, chevrons, stars) on a transparent ground.
std::vector<std::shared_ptr<Texture>> TattooTextures();
// Blends its texture over the body as one more material pass; the player assembly gives each
// renderer its own instance with the chosen pattern.
std::shared_ptr<Material> TattooMaterial();

}  // namespace fp::content
