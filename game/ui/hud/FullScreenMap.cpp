#include "game/ui/hud/FullScreenMap.h"

#include "engine/core/Entity.h"

namespace fp {

void FullScreenMap::Show(Transform& target, bool gameplay) {
    player = target;
    isGameplay = gameplay;
    entity().SetActive(true);
}

}  // namespace fp
