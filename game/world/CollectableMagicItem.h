#pragma once
// A magic item (a spell's book, potion or third item): collecting it unlocks that crafting
// recipe after a short shot from the cut-scene camera. An item already unlocked is gone on start.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "game/common/GameTypes.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp {

class Camera;

class CollectableMagicItem : public Component, public PlayerMagicItem {
public:
    static constexpr const char* actionAnimKey = "BlowPetals";

    CraftItemType itemType = CraftItemType::kFireBook;  // authored
    bool canRotate = false;                             // authored
    bool canPlayAnim = false;                           // authored
    Vector3 cutsceneCamAddPos{0, 1, 0};
    float speed = 20;  // degrees per second; also the rise speed factor

    bool isCollected = false;
    bool isFlying = false;
    Ref<Camera> cutSceneCamera;

    void Collect() override;
    void UnlockItem();
    void MoveUp() { isFlying = true; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void PlayFoundSound();
};

}  // namespace fp
