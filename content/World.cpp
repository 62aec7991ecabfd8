#include "content/World.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace fp::content {

void RegisterResources(Scene& scene) {
    Layers& layers = scene.layers();
    layers.SetName(1, "TransparentFX");
    layers.SetName(2, "Ignore Raycast");
    layers.SetName(4, "Water");
    layers.SetName(5, "UI");
    layers.SetName(8, "Terrain");
    layers.SetName(9, "Player");
    layers.SetName(10, "Enemy");
    layers.SetName(11, "EnemyDead");
}

void BuildWorld(Scene& scene) {
    Entity& camera = scene.CreateEntity("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 12, -20});
    camera.transform().LookAt(Vector3{0, 0, 0});
    camera.AddComponent<Camera>();

    Entity& sun = scene.CreateEntity("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    Light& light = sun.AddComponent<Light>();
    light.intensity = 1.1f;
    light.shadows = LightShadows::kSoft;
}

}  // namespace fp::content
