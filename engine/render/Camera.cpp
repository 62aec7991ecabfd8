#include "engine/render/Camera.h"

#include "engine/core/Scene.h"

namespace fp {

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->entity().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

}  // namespace fp
