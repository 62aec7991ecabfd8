#pragma once
// The authored scene. The builder runs on every load and reload of the scene.
#include <string>

namespace fp {
class Scene;
}

namespace fp::content {

// Registers the layers, tags and templates the world uses; once per process and scene object.
void RegisterResources(Scene& scene);
// Builds the world's entities.
void BuildWorld(Scene& scene);
// A file of content/data (the remote configuration defaults, authored values).
std::string DataPath(const std::string& file);

}  // namespace fp::content
