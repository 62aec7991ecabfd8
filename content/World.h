#pragma once
// The authored scene. The builder runs on every load and reload of the scene.
namespace fp {
class Scene;
}

namespace fp::content {

// Registers the layers, tags and templates the world uses; once per process and scene object.
void RegisterResources(Scene& scene);
// Builds the world's entities.
void BuildWorld(Scene& scene);

}  // namespace fp::content
