#pragma once
// A bonfire the player lights once for points, with a short shot of the flames from the
// cut-scene camera; it stays lit for the rest of the scene.
#include "engine/core/Component.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp {

class Camera;

class Bonfire : public Component, public PlayerBonfire {
public:
    static constexpr int kPoints = 200;

    Ref<Camera> cutSceneCamera;  // taken from the game controller when lit
    bool isLitUp = false;

    void LightUp() override;
    void PlayBonFireLoopSound();
};

}  // namespace fp
