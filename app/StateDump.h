#pragma once
// The scene as JSON for looking at a run afterwards: every entity (path, active flags, tag,
// layer, world position and rotation) with its components (type, enabled, and the state that
// matters to each kind, from the engine's StateWriters: each module registers its own kinds).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/inspect/StateWriters.h"

namespace fp {
class Scene;
}

namespace fp::app {

class StateDump {
public:
    template <typename T>
    static void Register(StateWriters::TypedWriter<T> write) {
        StateWriters::Register<T>(std::move(write));
    }
    // The engine's own kinds (the game's modules register theirs); safe to call more than once.
    static void RegisterEngineWriters();

    static nlohmann::json Capture(const Scene& scene);
    // The same for the active entities at `paths` alone, without their children: cheap enough
    // for a driver that reads a few of them every step. Paths with no active entity are left out.
    static nlohmann::json CaptureOf(const Scene& scene, const std::vector<std::string>& paths);
    // False with an error in the log when the file cannot be written.
    static bool WriteFile(const Scene& scene, const std::string& path);

    // "MeshRenderer", "game::Hud": the C++ type without the engine's namespace.
    static std::string TypeName(const Component& component);
};

}  // namespace fp::app
