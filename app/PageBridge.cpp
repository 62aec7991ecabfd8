#include "app/PageBridge.h"

#include <emscripten/emscripten.h>

#include <string>

#include "app/StateDump.h"
#include "engine/core/Scene.h"

namespace fp::app {
namespace {

// The page calls in through a plain C function, so the scene it reads has to sit where that
// function finds it.
const Scene* attachedScene = nullptr;

EM_JS(void, CountFrameOnPage, (), {
    Module.frostpawFrames = (Module.frostpawFrames || 0) + 1;
    if (Module.frostpawFrames == 1) Module.frostpawFirstFrameMs = performance.now();
});

}  // namespace

void PageBridge::Attach(const Scene& scene) {
    StateDump::RegisterEngineWriters();
    attachedScene = &scene;
}

void PageBridge::FrameShown() {
    CountFrameOnPage();
}

}  // namespace fp::app

// The JSON stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* frostpaw_state_dump() {
    static std::string json;
    json = fp::app::attachedScene ? fp::app::StateDump::Capture(*fp::app::attachedScene).dump()
                                  : "null";
    return json.c_str();
}
