#pragma once
// The full-screen map the HUD opens over a paused game. For now it shows its entity and keeps
// whom it centres on; the map itself, its markers and its close control come with the maps work.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace fp {

class FullScreenMap : public Component {
public:
    void Show(Transform& player, bool isGameplay);

    Ref<Transform> player;
    bool isGameplay = false;
};

}  // namespace fp
