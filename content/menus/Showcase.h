#pragma once
// The character editor's showcase: a pedestal far outside the world, on its own layer, with
// every playable animal on a turntable and a camera that draws it into a texture the editor
// page shows. The game camera never sees it: it is beyond its far plane and off its layers.
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace fp {
class CharacterEditor;
class Entity;
class Scene;
}  // namespace fp

namespace fp::content::menus {

inline constexpr int kShowcaseLayer = 12;
inline constexpr const char* kShowcaseLayerName = "Showcase";
inline constexpr const char* kShowcaseView = "ShowcaseView";  // the render texture's resource name
inline constexpr int kShowcaseViewSize = 512;

// Builds the stage (inactive) with one model per body, recorded in `editor.characters`.
Entity& BuildShowcase(Scene& scene, CharacterEditor& editor, const std::vector<Template>& bodies);

}  // namespace fp::content::menus
