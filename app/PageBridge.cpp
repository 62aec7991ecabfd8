#include "app/PageBridge.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/StateDump.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"

namespace fp::app {
namespace {

// The page calls in through plain C functions, so the scene they read has to sit where those
// functions find it.
const Scene* attachedScene = nullptr;

EM_JS(void, CountFrameOnPage, (), {
    Module.frostpawFrames = (Module.frostpawFrames || 0) + 1;
    if (Module.frostpawFrames == 1) Module.frostpawFirstFrameMs = performance.now();
});

// The answers stay valid until the next call of the same function.
const char* Answer(std::string& buffer, std::string text) {
    buffer = std::move(text);
    return buffer.c_str();
}

}  // namespace

void PageBridge::Attach(const Scene& scene) {
    StateDump::RegisterEngineWriters();
    attachedScene = &scene;
}

void PageBridge::FrameShown() {
    CountFrameOnPage();
}

}  // namespace fp::app

using fp::app::attachedScene;

// The scene as --dump-state writes it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* frostpaw_state_dump() {
    static std::string json;
    return fp::app::Answer(
        json, attachedScene ? fp::app::StateDump::Capture(*attachedScene).dump() : "null");
}

// The state dump of a few entities alone, for a driver that reads them every step: `paths` is a
// JSON array of entity paths; anything else answers null.
extern "C" EMSCRIPTEN_KEEPALIVE const char* frostpaw_state_of(const char* paths) {
    static std::string json;
    const nlohmann::json asked = nlohmann::json::parse(paths ? paths : "", nullptr, false);
    if (!attachedScene || !asked.is_array()) return fp::app::Answer(json, "null");
    std::vector<std::string> list;
    for (const nlohmann::json& path : asked) {
        if (!path.is_string()) return fp::app::Answer(json, "null");
        list.push_back(path.get<std::string>());
    }
    return fp::app::Answer(json, fp::app::StateDump::CaptureOf(*attachedScene, list).dump());
}

// The saved progress as --dump-prefs prints it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* frostpaw_prefs() {
    static std::string json;
    return fp::app::Answer(json, fp::Preferences::Shared().ToJson());
}

// Prepares progress for a test or a tool, as the desktop's tools do through the store: sets an
// int and saves (which writes the store back to the browser's storage).
extern "C" EMSCRIPTEN_KEEPALIVE int frostpaw_store_int(const char* key, int value) {
    fp::Preferences::Shared().SetInt(key, value);
    return fp::Preferences::Shared().Save() ? 1 : 0;
}

// A widget's rectangle on the screen in pixels from the bottom-left ({"x","y","width","height"}),
// or null when no entity of that name or path has one.
extern "C" EMSCRIPTEN_KEEPALIVE const char* frostpaw_widget_rect(const char* path) {
    static std::string json;
    const fp::Entity* entity = attachedScene ? attachedScene->Find(path) : nullptr;
    const fp::RectTransform* rect = entity ? entity->GetComponent<fp::RectTransform>() : nullptr;
    if (rect == nullptr) return fp::app::Answer(json, "null");
    const fp::Rect screen = rect->ScreenRect();
    return fp::app::Answer(
        json,
        nlohmann::json{
            {"x", screen.x}, {"y", screen.y}, {"width", screen.width}, {"height", screen.height}}
            .dump());
}
