#pragma once
// Pushes the movement keys into every live movement joystick widget each frame, right after
// the input is read, so W/A/S/D and the arrows steer like a finger on the stick.
#include "engine/core/SceneSystem.h"

namespace fp::app {

class KeyboardStickSystem final : public SceneSystem {
public:
    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
};

}  // namespace fp::app
