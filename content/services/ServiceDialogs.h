#pragma once
// The platform services' scene side: the rating prompt, the analytics tracker and the share
// controller, and the game's own two-button dialog that shows the alerts they raise.
namespace fp {
class Entity;
}

namespace fp::content {

// Under `root`; the dialogs go on `canvas`, above everything else on it.
void BuildServices(Entity& root, Entity& canvas);

}  // namespace fp::content
