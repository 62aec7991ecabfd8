#pragma once
// The character editor page: animal and tattoo tabs, option slots with locks, the unlock
// button with its price, and the showcase of the chosen animal turning on its pedestal.
#include <vector>

#include "engine/core/Template.h"

namespace fp {
class CharacterEditor;
class Entity;
}  // namespace fp

namespace fp::content::menus {

// Fills `page` (full screen under a canvas), which is left inactive, with the editor for
// `bodies` (the playable animals, in their stored order) and the tattoo patterns.
CharacterEditor& CharacterEditorPage(Entity& page, const std::vector<Template>& bodies);

}  // namespace fp::content::menus
