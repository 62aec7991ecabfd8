// What a state dump records of the player: the animal's state and flags, its combat state, its
// health and damage.
#include "engine/inspect/StateWriters.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerLocalController.h"

namespace fp {
namespace {

// Covers each enumerator in its own case with no default, so a compiler that warns about unhandled
// enum values will point here when a state is added. A number outside the enum falls past the
// switch and is dumped as "?".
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

// A mushroom throw is recorded by kind alone and returns before its magic type or damage is read.
// Other throws are named after their magic, and their damage is cast to int, which cuts off any
// fraction.
nlohmann::json CastJson(const PlayerActions::PendingThrow& cast) {
    if (cast.isMushroom) return {{"kind", "mushroom"}};
    return {{"kind", Name(cast.magicType)}, {"damage", static_cast<int>(cast.damageValue)}};
}

// Reads through a const reference, so taking a dump leaves the player unchanged.
const StateWriter<PlayerActions> actions([](const PlayerActions& a, nlohmann::json& out) {
    out["state"] = StateName(a.myState);
    out["isOnWater"] = a.isOnWater;
    out["isInAir"] = a.isInAir;
    out["isHighFlying"] = a.isHighFlying;
    out["isFastRun"] = a.isFastRun;
    out["isControllable"] = a.isControllable;
    out["isInvincible"] = a.isInvincible;
    out["isSecondAttack"] = a.isSecondAttack;
    out["attackRadius"] = a.attackRadius;
    out["currentMagicType"] = Name(a.currentMagicType);
    out["magicDamageValue"] = a.magicDamageValue;
    // Made an array up front because a default json value is null: with no throws pending the dump
    // then shows [] instead of null. Entries keep the order of pendingThrows.
    nlohmann::json casts = nlohmann::json::array();
    for (const PlayerActions::PendingThrow& cast : a.pendingThrows) casts.push_back(CastJson(cast));
    out["pendingThrows"] = casts;
});

const StateWriter<PlayerLocalController> coordinator([](const PlayerLocalController& c,
                                                        nlohmann::json& out) {
    out["myHealth"] = c.myHealth;
    out["damageValue"] = c.damageValue;
});

}  // namespace
}  // namespace fp
