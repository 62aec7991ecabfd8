// What a state dump records of the player: the animal's state and flags, its health and damage.
#include "engine/inspect/StateWriters.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerLocalController.h"

namespace fp {
namespace {

const char* StateName(PlayerState state) {
    switch (state) {
        case PlayerState::kNone:
            return "none";
        case PlayerState::kIdle:
            return "idle";
        case PlayerState::kWalk:
            return "walk";
        case PlayerState::kRun:
            return "run";
        case PlayerState::kAttack:
            return "attack";
        case PlayerState::kGetHit:
            return "getHit";
        case PlayerState::kDie:
            return "die";
        case PlayerState::kJump:
            return "jump";
        case PlayerState::kDrinking:
            return "drinking";
        case PlayerState::kEating:
            return "eating";
    }
    return "?";
}

const StateWriter<PlayerActions> actions([](const PlayerActions& a, nlohmann::json& out) {
    out["state"] = StateName(a.myState);
    out["isOnWater"] = a.isOnWater;
    out["isInAir"] = a.isInAir;
    out["isHighFlying"] = a.isHighFlying;
    out["isFastRun"] = a.isFastRun;
    out["isControllable"] = a.isControllable;
});

const StateWriter<PlayerLocalController> coordinator([](const PlayerLocalController& c,
                                                        nlohmann::json& out) {
    out["myHealth"] = c.myHealth;
    out["damageValue"] = c.damageValue;
});

}  // namespace
}  // namespace fp
