/*
 * Builds the camera, sun, material and mesh entities that the pixel tests draw. Each entity
 * belongs to the scene passed in, and the returned references let a test adjust the component
 * before it draws.
 */
#pragma once
// The few entities pixel tests build scenes from.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace fp::gl {

// The position is set before LookAt because the rotation depends on where the camera stands.
// Clearing to a solid colour gives tests a known value for uncovered pixels.
inline Camera& AddCamera(Scene& scene, Vector3 position, Vector3 target,
                         Color background = Color::Black()) {
    Entity& entity = scene.CreateEntity("Camera");
    entity.SetTag("MainCamera");
    entity.transform().SetPosition(position);
    entity.transform().LookAt(target);
    Camera& camera = entity.AddComponent<Camera>();
    camera.clear = CameraClear::kSolidColor;
    camera.backgroundColor = background;
    return camera;
}

// A sun shining along `direction`.
inline Light& AddSun(Scene& scene, Vector3 direction, float intensity = 1) {
    Entity& entity = scene.CreateEntity("Sun");
    entity.transform().SetRotation(Quaternion::LookRotation(direction));
    Light& light = entity.AddComponent<Light>();
    light.type = LightType::kDirectional;
    light.intensity = intensity;
    return light;
}

// Every call makes a new material, so changing one test object's colour leaves the others alone.
inline std::shared_ptr<Material> MakeMaterial(Color color, ShaderKind shader = ShaderKind::kLit,
                                              BlendMode blend = BlendMode::kOpaque) {
    auto material = std::make_shared<Material>("Test", shader);
    material->color = color;
    material->blendMode = blend;
    return material;
}

// The mesh must not be null. Its name is read for the entity before the pointer is moved into the
// filter; after the move, `mesh` is empty.
inline MeshRenderer& AddMesh(Scene& scene, std::shared_ptr<Mesh> mesh,
                             std::shared_ptr<Material> material, Vector3 position = {},
                             Quaternion rotation = Quaternion::Identity()) {
    Entity& entity = scene.CreateEntity(mesh->name());
    entity.transform().SetPositionAndRotation(position, rotation);
    entity.AddComponent<MeshFilter>().mesh = std::move(mesh);
    MeshRenderer& renderer = entity.AddComponent<MeshRenderer>();
    renderer.SetMaterials({std::move(material)});
    return renderer;
}

}  // namespace fp::gl
