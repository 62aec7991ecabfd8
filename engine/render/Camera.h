#pragma once
// A view into the scene. The main camera is the first enabled camera on an active entity tagged
// "MainCamera". The renderer draws what the enabled cameras see, lowest depth first.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace fp {

class Scene;

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;   // world units
    float farClip = 1000;
    float depth = 0;  // draw order among cameras
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // Null when the scene has no main camera.
    static Camera* Main(const Scene& scene);
};

}  // namespace fp
