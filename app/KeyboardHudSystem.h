#pragma once
// Presses the HUD's buttons from the keyboard each frame, right after the input is read: a key
// going down clicks a button, or presses a held button until the key comes up. A button that is
// hidden or not interactable ignores its key as it would ignore a finger.
#include "engine/core/SceneSystem.h"

namespace fp::app {

class KeyboardHudSystem final : public SceneSystem {
public:
    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
};

}  // namespace fp::app
