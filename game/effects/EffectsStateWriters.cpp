// What a state dump records of thrown objects and character effects: each one's phase and what
// decides the next.
#include "engine/core/Entity.h"
#include "engine/inspect/StateWriters.h"
#include "game/effects/ActionEffectHandler.h"
#include "game/effects/MagicBall.h"
#include "game/effects/Projectile.h"
#include "game/effects/Propeller.h"

namespace fp {
namespace {

// Goes by the entity's own switch: an effect left on reads as playing even after its particles
// have died out.
const char* EffectPhase(const Ref<Entity>& effect) {
    if (!effect) return "absent";
    return effect->activeSelf() ? "playing" : "hidden";
}

const StateWriter<MagicBall> ball([](const MagicBall& b, nlohmann::json& out) {
    out["phase"] = ToString(b.phase());
    out["age"] = b.age();
    out["damage"] = b.damage;
    // Gives the radius the blast really searches: an attackRadius of 2 is dumped as 6.
    out["blastRadius"] = b.attackRadius * MagicBall::kBlastRadiusFactor;
    out["hasExploded"] = b.hasExploded;
});

const StateWriter<Projectile> mushroom([](const Projectile& p, nlohmann::json& out) {
    out["phase"] = ToString(p.phase());
    out["age"] = p.age();
    // Kept apart from the phase, because a mushroom that has touched the ground may still count as
    // flying.
    out["landed"] = p.hasLanded();
});

const StateWriter<Propeller> bolt([](const Propeller& p, nlohmann::json& out) {
    // A bolt has no phase of its own; the flag set by Init tells the two states apart.
    out["phase"] = p.initialised() ? "flying" : "ready";
    out["age"] = p.age();
});

const StateWriter<ActionEffectHandler> effects([](const ActionEffectHandler& h,
                                                  nlohmann::json& out) {
    out["death"] = EffectPhase(h.deathEffect);
    out["takeDamage"] = EffectPhase(h.takeDamageEffect);
    out["attackBegin"] = EffectPhase(h.attackBeginEffect);
});

}  // namespace
}  // namespace fp
