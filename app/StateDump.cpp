/*
 * Builds JSON snapshots of a scene: a clock header plus a flat array of entities, each with its
 * components. Capture walks the whole tree from the roots, CaptureOf looks up single paths, and
 * both share DumpEntity. State beyond type and enabled comes from StateWriters, so writers must be
 * registered before a capture.
 */
#include "app/StateDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace fp::app {
namespace {

nlohmann::json Json(Vector3 v) {
    return {v.x, v.y, v.z};
}

void DumpEntity(const Entity& entity, nlohmann::json& out, bool withChildren = true) {
    const Transform& t = entity.transform();
    const Quaternion q = t.rotation();
    nlohmann::json e;
    e["path"] = entity.Path();
    e["active"] = entity.activeSelf();
    e["activeInHierarchy"] = entity.activeInHierarchy();
    e["tag"] = entity.tag();
    e["layer"] = entity.layer();
    e["position"] = Json(t.position());
    e["rotation"] = {q.x, q.y, q.z, q.w};
    e["eulerAngles"] = Json(t.eulerAngles());
    e["components"] = nlohmann::json::array();
    for (const auto& component : entity.components()) {
        // The transform's values are already written on the entity itself.
        if (dynamic_cast<const Transform*>(component.get()) != nullptr) continue;
        nlohmann::json c;
        c["type"] = StateDump::TypeName(*component);
        c["enabled"] = component->enabled();
        StateWriters::Write(*component, c);
        e["components"].push_back(std::move(c));
    }
    // Pushed before the children are visited, so a parent comes ahead of them in the array; only
    // the path shows the nesting.
    out.push_back(std::move(e));
    if (!withChildren) return;
    for (int i = 0; i < entity.childCount(); ++i) DumpEntity(entity.GetChild(i), out);
}

nlohmann::json Clock(const Scene& scene) {
    nlohmann::json root;
    root["time"] = scene.time().time();
    root["unscaledTime"] = scene.time().unscaledTime();
    root["frameCount"] = scene.time().frameCount();
    root["entities"] = nlohmann::json::array();
    return root;
}

}  // namespace

std::string StateDump::TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter; if it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    if (name.rfind("fp::", 0) == 0) name.erase(0, 4);
    return name;
}

nlohmann::json StateDump::Capture(const Scene& scene) {
    nlohmann::json root = Clock(scene);
    for (const auto& entity : scene.roots()) DumpEntity(*entity, root["entities"]);
    return root;
}

nlohmann::json StateDump::CaptureOf(const Scene& scene, const std::vector<std::string>& paths) {
    nlohmann::json root = Clock(scene);
    for (const std::string& path : paths) {
        // Results follow the order of the paths, but a path not found leaves no gap, so match
        // entries by their path field and not by position.
        if (const Entity* entity = scene.Find(path)) DumpEntity(*entity, root["entities"], false);
    }
    return root;
}

bool StateDump::WriteFile(const Scene& scene, const std::string& path) {
    std::ofstream file(path);
    // A failed open skips the capture and ends in the same error branch.
    if (file) file << Capture(scene).dump(2) << "\n";
    if (!file) {
        Log::Error("the state cannot be written to ", path);
        return false;
    }
    return true;
}

}  // namespace fp::app
