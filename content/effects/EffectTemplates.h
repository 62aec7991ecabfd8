#pragma once
// The spells, the taming mushroom and the character effects as the player and creatures make
// them, each telling apart at a glance: a burning fireball with a trail and a flash, a pale ice
// ball shedding frost, a crackling electric arc, a tumbling mushroom, hit sparks, a death
// effect, an attack-begin swoosh, a golden invincibility aura and the teleport column.
// Registered in the resource store under the names below.
#include "engine/core/Template.h"

namespace fp {
class ActionEffectHandler;
class Entity;
class ResourceStore;
}  // namespace fp

namespace fp::content::effects {

inline constexpr const char* kFireball = "Fireball";
inline constexpr const char* kIceBall = "IceBall";
inline constexpr const char* kElectricity = "Electricity";
inline constexpr const char* kTamingMushroom = "TamingMushroom";
inline constexpr const char* kHitSparks = "HitSparks";
inline constexpr const char* kDeathEffect = "DeathEffect";
inline constexpr const char* kAttackBegin = "AttackBeginEffect";
inline constexpr const char* kInvincibilityAura = "InvincibilityAura";
inline constexpr const char* kTeleport = "TeleportEffect";

// Every template above; the store keeps them for the run.
void RegisterEffectTemplates(ResourceStore& store);

Template FireballTemplate();
Template IceBallTemplate();
Template ElectricityTemplate();
Template MushroomTemplate();
Template HitSparksTemplate();
Template DeathEffectTemplate();
Template AttackBeginTemplate();
// Loops until switched off; the player's invincibility turns it on and off.
Template InvincibilityAuraTemplate();
// Kept by the player and replayed on each port: turning it on plays it from the start.
Template TeleportTemplate();

// A character's death, hit and attack effects, on `character`.
ActionEffectHandler& AddActionEffects(Entity& character);

}  // namespace fp::content::effects
