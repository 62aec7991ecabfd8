// What the dump records for the game's own components: the state that tells what the game is
// doing (the animal's state and meters, the controller's flags, the camera's phase).
#include <nlohmann/json.hpp>

#include "app/StateDump.h"
#include "game/camera/CameraLocalController.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerLocalController.h"

namespace fp::app {
namespace {

using nlohmann::json;

// The parameter's enum type picks between this StateName and the camera one below, so both writers
// can call the same name. The words are what readers of a dump see, so renaming one changes the
// dump's format.
const char* StateName(PlayerState state) {
    switch (state) {
        case PlayerState::kNone: return "none";
        case PlayerState::kIdle: return "idle";
        case PlayerState::kWalk: return "walk";
        case PlayerState::kRun: return "run";
        case PlayerState::kAttack: return "attack";
        case PlayerState::kGetHit: return "getHit";
        case PlayerState::kDie: return "die";
        case PlayerState::kJump: return "jump";
        case PlayerState::kDrinking: return "drinking";
        case PlayerState::kEating: return "eating";
    }
    return "?";
}

const char* StateName(CameraState state) {
    switch (state) {
        case CameraState::kInitialRotation: return "initialRotation";
        case CameraState::kLiveRotation: return "liveRotation";
        case CameraState::kNone: return "none";
    }
    return "?";
}

}  // namespace

// Keeps its own flag, apart from the one in RegisterEngineWriters, so the two can be called in
// either order and more than once.
void StateDump::RegisterGameWriters() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The flags are separate fields because the single state word cannot carry them: "run" alone
    // does not say whether isFastRun or isInAir is set.
    Register<PlayerActions>([](const PlayerActions& a, json& out) {
        out["state"] = StateName(a.myState);
        out["isOnWater"] = a.isOnWater;
        out["isInAir"] = a.isInAir;
        out["isHighFlying"] = a.isHighFlying;
        out["isFastRun"] = a.isFastRun;
        out["isControllable"] = a.isControllable;
    });
    Register<PlayerLocalController>([](const PlayerLocalController& c, json& out) {
        out["myHealth"] = c.myHealth;
        out["damageValue"] = c.damageValue;
    });
    Register<GameController>([](const GameController& g, json& out) {
        out["isGameActive"] = g.isGameActive;
        out["isUsingControls"] = g.isUsingControls;
    });
    // isReverting is written beside the state since none of the CameraState names expresses it.
    Register<CameraLocalController>([](const CameraLocalController& c, json& out) {
        out["state"] = StateName(c.state());
        out["isReverting"] = c.isReverting();
    });
}

}  // namespace fp::app
