#pragma once
// The scene as JSON for looking at a run afterwards: every entity (path, active flags, tag,
// layer, world position and rotation) with its components (type, enabled, and the state that
// matters to each kind). Component kinds add their fields through the registry; every writer
// whose type matches runs, so an Image also gets the fields of a Graphic.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace fp {
class Scene;
}

namespace fp::app {

class StateDump {
public:
    using Writer = std::function<void(const Component&, nlohmann::json&)>;

    template <typename T>
    static void Register(std::function<void(const T&, nlohmann::json&)> write) {
        writers().push_back([write](const Component& c, nlohmann::json& out) {
            if (auto* typed = dynamic_cast<const T*>(&c)) write(*typed, out);
        });
    }
    // The engine's own kinds; safe to call more than once.
    static void RegisterEngineWriters();
    // The game's components (app/GameStateWriters.cpp); safe to call more than once.
    static void RegisterGameWriters();

    static nlohmann::json Capture(const Scene& scene);
    // False with an error in the log when the file cannot be written.
    static bool WriteFile(const Scene& scene, const std::string& path);

    // "MeshRenderer", "game::Hud": the C++ type without the engine's namespace.
    static std::string TypeName(const Component& component);

private:
    static std::vector<Writer>& writers();
};

}  // namespace fp::app
