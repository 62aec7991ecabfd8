#pragma once
// Loose props beside the valley where a game starts: a stack of crates, a cairn of stones and a
// hollow log that tumble when the animal bumps them and tidy themselves away once out of sight.
namespace fp {
class Scene;
}

namespace fp::content {

void PlaceTumblingProps(Scene& scene);

}  // namespace fp::content
