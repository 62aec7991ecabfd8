#pragma once
// The island's creature species as authored recipes: the body (skeleton, proportions, colours,
// the features that make the animal itself), how it strikes, its cries, and the values its
// behaviour runs on (health, damage, speed, reward, what it does when provoked).
#include <functional>
#include <string>
#include <vector>

#include "content/bodies/BodyBuilder.h"
#include "content/bodies/BodyMeshes.h"
#include "content/creatures/CreatureClips.h"
#include "content/creatures/CreatureVoice.h"
#include "game/creatures/EnemyType.h"

namespace fp::content {

enum class Frame { kQuadruped, kBird, kFish };

struct CreatureStats {
    int maxHealth = 100;
    // The player loses damageValue / 25 on every physics step its attack volume touches the
    // creature, so 25..49 already costs 50 health a second.
    int damageValue = 0;
    int speed = 100;  // velocity = forward * speed * fixed step
    int rewardValue = 0;
    float mass = 20;
};

struct CreatureVoices {
    // Recipes left empty (no length) stay silent: the creature has no clip of that kind.
    VoiceRecipe attackBegin;
    VoiceRecipe attack;
    VoiceRecipe death;
};

struct SpeciesRecipe {
    std::string name;
    Frame frame = Frame::kQuadruped;
    EnemyType type = EnemyType::kLand;
    Color colour;
    QuadrupedShape quadruped{};
    QuadrupedLook look;
    BirdShape bird{};
    BirdLook birdLook;
    FishShape fish{};
    // What sets the animal apart on top of its skeleton's common parts.
    std::function<void(BodyBuilder&, const SpeciesRecipe&)> features;
    Strike strike = Strike::kBite;
    CreatureStats stats;
    CreatureVoices voices;
    bool canAttack = false;  // attackers and those that fight back; the rest flee
    bool canFly = false;
    float flyingHeight = 0;  // model height above the root while flying
    bool canDrown = false;
    bool onWaterOnly = false;
    bool canPlaySwimAnim = false;
    float swimmingDepth = 0;  // model height above the root on water (negative: sunk in)
    bool isDeadAtStart = false;
    bool canBeEaten = true;
    bool isSmallInSize = false;
    int spawnCount = 0;  // how many the population keeps; 0 for hand placement only
};

// Every species, land first, then water and air, then the carcass.
std::vector<SpeciesRecipe> WildlifeSpecies();

// The size of the creature's box collider and its centre above the feet, from its skeleton.
struct CreatureBox {
    Vector3 size;
    Vector3 centre;
};
CreatureBox BoxOf(const SpeciesRecipe& species);

void DressFish(BodyBuilder& builder, const FishShape& shape);

// Shorthands for writing recipes.
QuadrupedShape Gait(QuadrupedShape s, float walk, float run, float stride, float gallop,
                    float attack);
VoiceRecipe Voice(float startHz, float endHz, float seconds, int syllables, float rasp,
                  float brightness, std::uint64_t seed);
VoiceRecipe With(VoiceRecipe v, float vibratoHz, float vibratoDepth, float growlHz);

}  // namespace fp::content
