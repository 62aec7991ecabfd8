// What a state dump records of the camera rig: its phase and whether it is reverting.
#include "engine/inspect/StateWriters.h"
#include "game/camera/CameraLocalController.h"

namespace fp {
namespace {

const char* StateName(CameraState state) {
    switch (state) {
        case CameraState::kInitialRotation:
            return "initialRotation";
        case CameraState::kLiveRotation:
            return "liveRotation";
        case CameraState::kNone:
            return "none";
    }
    return "?";
}

const StateWriter<CameraLocalController> rig([](const CameraLocalController& c,
                                                nlohmann::json& out) {
    out["state"] = StateName(c.state());
    out["isReverting"] = c.isReverting();
});

}  // namespace
}  // namespace fp
