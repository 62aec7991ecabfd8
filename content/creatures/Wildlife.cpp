/*
 * Turns a list of species recipes into creature templates and sets the fixed animals out on the
 * island. BuildWildlifeTemplates prepares clips, cries and a mesh kit per species and hands them
 * to templates that assemble an entity when instantiated. WildlifeSpawnTable pairs templates with
 * spawn counts, while WildlifePlacements picks repeatable spots that suit the terrain and
 * PlaceWildlife instantiates at them. Species and templates are matched by list position alone, so
 * the same species list, in the same order, has to go through all of these calls.
 */
#include "content/creatures/Wildlife.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/creatures/CreatureAnimator.h"
#include "content/creatures/CreatureFlinch.h"
#include "content/world/IslandTerrain.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyController.h"
#include "game/creatures/EnemyLocalController.h"
#include "game/creatures/EnemySoundPlayer.h"
#include "game/creatures/HealthBarFollower.h"
#include "game/player/AnimatorEvents.h"
#include "game/ui/hud/HealthBar.h"

namespace fp::content {

namespace {

using Controller = std::shared_ptr<const AnimatorOverrideController>;
using Clips = EnemySoundPlayer::ClipList;

// Two takes of each cry, the second a little higher, so a herd does not speak in one voice.
Clips Cries(const std::string& name, const VoiceRecipe& recipe) {
    // A recipe without a duration means the creature has no such cry, so the list stays empty and
    // Make is never asked for zero seconds.
    if (recipe.seconds <= 0) return {};
    VoiceRecipe higher = recipe;
    // Both ends rise by the same factor, so the glide keeps its shape: 440 to 220 Hz becomes 475.2
    // to 237.6. The changed seed gives the rasp different noise as well.
    higher.startHz *= 1.08f;
    higher.endHz *= 1.08f;
    higher.seed += 1000;
    return {CreatureVoice::Make(name, recipe), CreatureVoice::Make(name + "2", higher)};
}

struct Voices {
    Clips attackBegin, attack, death;
};

}  // namespace

Rig SpeciesRig(const SpeciesRecipe& r) {
    switch (r.frame) {
        case Frame::kQuadruped:
            return QuadrupedRig(r.quadruped);
        case Frame::kBird:
            return BirdRig(r.bird);
        case Frame::kFish:
            return FishRig(r.fish);
    }
    return {};
}

CreatureClipSet SpeciesClips(const SpeciesRecipe& r, const std::string& prefix) {
    // MakeTemplate builds its rig through SpeciesRig too. Clips and body must keep sharing that
    // source, so that the clips move the bones the body is dressed on.
    const Rig rig = SpeciesRig(r);
    switch (r.frame) {
        case Frame::kQuadruped:
            return CreatureClips::Quadruped(rig, r.quadruped, r.strike, prefix);
        case Frame::kBird:
            return CreatureClips::Bird(rig, r.bird, prefix);
        case Frame::kFish:
            return CreatureClips::Fish(rig, r.fish, prefix);
    }
    return {};
}

namespace {

void Dress(BodyBuilder& builder, const SpeciesRecipe& r) {
    switch (r.frame) {
        case Frame::kQuadruped:
            DressQuadruped(builder, r.quadruped, r.look);
            break;
        case Frame::kBird:
            DressBird(builder, r.bird, r.birdLook);
            break;
        case Frame::kFish:
            DressFish(builder, r.fish);
            break;
    }
    if (r.features) r.features(builder, r);
}

void Author(EnemyActions& a, const SpeciesRecipe& r, LayerMask ground) {
    a.myType = r.type;
    a.groundLayer = ground;
    a.isSmallInSize = r.isSmallInSize;
    a.canAttack = r.canAttack;
    a.canFly = r.canFly;
    a.canDrown = r.canDrown;
    a.isDeadAtStart = r.isDeadAtStart;
    a.onWaterOnly = r.onWaterOnly;
    a.canBeEaten = r.canBeEaten;
    a.canPlaySwimAnim = r.canPlaySwimAnim;
    a.maxHealth = r.stats.maxHealth;
    a.rewardValue = r.stats.rewardValue;
    a.damageValue = r.stats.damageValue;
    a.speed = r.stats.speed;
    a.normalModelYPos = 0;
    a.flyingModelYPos = r.flyingHeight;
    a.swimmingModelYPos = r.swimmingDepth;
    // A bird shot down falls to the ground; the death clips lay every other body down.
    a.changeModelPosOnDeath = r.canFly;
    a.deathModelYPos = 0;
    // Fliers dive to strike.
    a.changeModelPosOnAttack = r.canFly;
    // With a flyingHeight of 10 the model comes down to 3 for the attack.
    a.attackModelYPos = r.flyingHeight * 0.3f;
}

Template MakeTemplate(const SpeciesRecipe& r, Controller controller,
                      std::shared_ptr<const Voices> voices, std::shared_ptr<BodyKit> body,
                      bool placedDirectly) {
    // The recipe is copied into the lambda and the heavy parts are held by shared pointer, so the
    // template stays usable after the species list is gone, and its instances share one
    // controller, one set of cries and one mesh kit.
    return {r.name, [r, controller, voices, body, placedDirectly](Entity& root) {
                Scene& scene = root.scene();
                root.SetLayer(scene.layers().NameToLayer(EnemyActions::kOriginalEnemyLayerName));
                root.AddComponent<Rigidbody>().SetMass(r.stats.mass);
                const CreatureBox box = BoxOf(r);
                root.AddComponent<BoxCollider>(box.size, box.centre);
                auto& actions = root.AddComponent<EnemyActions>();
                Author(actions, r, scene.layers().GetMask({"Terrain", "Water"}));
                root.AddComponent<EnemyController>().isPlacedDirectly = placedDirectly;
                if (placedDirectly) root.AddComponent<EnemyLocalController>();
                auto& sounds = root.AddComponent<EnemySoundPlayer>();
                sounds.attackBeginClips = voices->attackBegin;
                sounds.attackClips = voices->attack;
                sounds.deathClips = voices->death;

                Entity& model = scene.CreateEntity("Model", &root.transform());
                auto& animator = model.AddComponent<Animator>();
                animator.SetController(controller);
                model.AddComponent<AnimatorEvents>();
                const Rig rig = SpeciesRig(r);
                BodyBuilder builder(model, rig, r.name, r.colour, body);
                Dress(builder, r);
                actions.model = Ref<Entity>(model);
                // The bar sits half a unit above the collider's height, so it adapts to the size
                // of the species.
                actions.healthBar = Ref<HealthBar>(
                    HealthBarFollower::CreateFor(root.transform(), {0, box.size.y + 0.5f, 0}));

                auto& flinch = root.AddComponent<CreatureFlinch>();
                // CreatureFlinch subscribes through this reference in its OnCreate, so it has to
                // be filled in before that runs; if it is null then, the creature never flinches.
                flinch.actions = Ref<EnemyActions>(actions);
                flinch.animator = Ref<Animator>(animator);
            }};
}

}  // namespace

WildlifeTemplates BuildWildlifeTemplates(const std::vector<SpeciesRecipe>& species) {
    WildlifeTemplates templates;
    if (species.empty()) return templates;
    // The shared machine's own clips come from the first species; the others override them.
    const auto shared = CreatureAnimator::Build(SpeciesClips(species.front(), ""));
    for (const SpeciesRecipe& r : species) {
        // The first species is overridden like the rest, with its clips built a second time under
        // its own name, which leaves the shared set without a prefix.
        auto controller = CreatureAnimator::ForSpecies(shared, SpeciesClips(r, r.name));
        auto voices = std::make_shared<Voices>(Voices{
            Cries(r.name + "/AttackBegin", r.voices.attackBegin),
            Cries(r.name + "/Attack", r.voices.attack), Cries(r.name + "/Death", r.voices.death)});
        // Every creature of a species, pooled or placed, draws from one set of part meshes.
        auto body = std::make_shared<BodyKit>();
        // Both lists grow in step with species, so pooled[i] and placed[i] belong to species[i];
        // later lookups rely on that index.
        templates.pooled.push_back(MakeTemplate(r, controller, voices, body, false));
        templates.placed.push_back(MakeTemplate(r, controller, voices, body, true));
    }
    return templates;
}

std::vector<EnemyData> WildlifeSpawnTable(const std::vector<SpeciesRecipe>& species,
                                          const std::vector<Template>& spawnTemplates) {
    std::vector<EnemyData> table;
    for (std::size_t i = 0; i < species.size() && i < spawnTemplates.size(); ++i) {
        // Species without a spawn count are left out, so positions in the table need not match
        // positions in species.
        if (species[i].spawnCount > 0) table.push_back({spawnTemplates[i], species[i].spawnCount});
    }
    return table;
}

namespace {

enum class Ground { kLand, kWater, kShore };

// A patch of one species: at most count animals within radius of centre, whose x and y are the
// world's x and z.
struct Group {
    const char* species;
    int count;
    Vector2 centre;
    float radius;
    Ground ground;
};

int IndexOf(const std::vector<SpeciesRecipe>& species, const std::string& name) {
    // The first match wins if a name is repeated; -1 means the species is not in the list.
    for (std::size_t i = 0; i < species.size(); ++i) {
        if (species[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool Fits(const IslandTerrain& terrain, Vector2 p, Ground ground) {
    const bool wet = terrain.IsUnderWater(p.x, p.y);
    const float h = terrain.HeightAt(p.x, p.y);
    switch (ground) {
        case Ground::kLand:
            return !wet && h > 1;
        // Deep enough that a fish under the surface does not touch the bed.
        case Ground::kWater:
            return wet && h < terrain.layout().lakeLevel - 1.5f;
        case Ground::kShore:
            // Accepts water of any depth, or ground less than 1.5 above the lake: at a lake level
            // of 10, a dry spot at 11 passes and one at 12 does not.
            return wet || h < terrain.layout().lakeLevel + 1.5f;
    }
    return false;
}

}  // namespace

std::vector<Placement> WildlifePlacements(const std::vector<SpeciesRecipe>& species,
                                          const IslandTerrain& terrain) {
    const IslandLayout& L = terrain.layout();
    // A walk from the valley's meadow to the lake passes through the woods between them; the
    // meadow itself, where the player starts, keeps only prey.
    const Vector2 valley = L.valleyCentre;
    const Vector2 lake = L.lakeCentre;
    const Vector2 towardsLake = (lake - valley).Normalized();
    const Vector2 meadow = valley + towardsLake * 30;
    // The walking direction turned a quarter, for stepping sideways off the path: (1, 0) gives (0,
    // 1).
    const Vector2 across{-towardsLake.y, towardsLake.x};
    const Vector2 woods = Vector2::Lerp(valley, lake, 0.4f);
    Vector2::Lerp(valley, lake, 0.5f) + Vector2{-towardsLake.y, towardsLake.x} * 25;
    // Three quarters of the radius out from the lake's centre, on the valley's side, so adding
    // towardsLake moves further in and subtracting it moves back towards land.
    const Vector2 shore = lake - towardsLake * (L.lakeRadius * 0.75f);
    // Crocodiles lie on the far bank, away from where the walk reaches the water to drink.
    const Vector2 farBank = lake + across * (L.lakeRadius * 0.8f);
    const Vector2 highland = L.highlandCentre;
    const Group groups[] = {
        {"Rabbit", 4, meadow, 18, Ground::kLand},
        {"Deer", 3, meadow + towardsLake * 25, 15, Ground::kLand},
        {"Goat", 2, valley - towardsLake * 45, 15, Ground::kLand},
        {"Vulture", 1, valley - towardsLake * 50, 10, Ground::kLand},
        {"Carcass", 1, valley - towardsLake * 50, 4, Ground::kLand},
        {"Hyena", 2, valley - towardsLake * 70, 10, Ground::kLand},
        {"Rabbit", 2, woods, 20, Ground::kLand},
        {"Boar", 2, woods + across * 15, 10, Ground::kLand},
        {"GreyWolf", 3, woods - across * 30, 8, Ground::kLand},
        // Off the path, so the walk to the lake can pass it by.
        {"BrownBear", 1, woods + across * 35 - towardsLake * 10, 6, Ground::kLand},
        {"Carcass", 1, woods, 6, Ground::kLand},
        {"Duck", 4, shore + towardsLake * 15, 10, Ground::kWater},
        {"Fish", 6, lake, L.lakeRadius * 0.4f, Ground::kWater},
        {"Crocodile", 2, farBank, 12, Ground::kShore},
        {"Carcass", 1, shore - towardsLake * 12, 4, Ground::kLand},
        {"Goat", 3, highland, 25, Ground::kLand},
        {"GreyWolf", 2, highland + Vector2{30, 20}, 10, Ground::kLand},
        {"Vulture", 2, highland + Vector2{-20, 10}, 15, Ground::kLand},
        {"Hyena", 1, highland + Vector2{10, -30}, 10, Ground::kLand},
    };
    // The fixed seed gives the same layout for the same species and terrain. Draws are made in
    // group order, so changing one group can also move the groups after it.
    Random random(0x57494C44ULL);
    std::vector<Placement> placements;
    for (const Group& group : groups) {
        const int index = IndexOf(species, group.species);
        if (index < 0) continue;
        // Hits and misses both count as tries, 30 for each animal wanted, so three deer get 90. A
        // patch with too little fitting ground ends up short instead of looping forever.
        for (int placed = 0, tries = 0; placed < group.count && tries < group.count * 30; ++tries) {
            const float angle = random.Range(0.0f, 360.0f) * math::kDeg2Rad;
            // The square root spreads the spots evenly over the disc's area; without it they would
            // crowd the centre. A draw of 0.25 lands at half the radius, the circle that holds a
            // quarter of the area.
            const float distance = group.radius * std::sqrt(random.Value());
            const Vector2 p = group.centre + Vector2{std::cos(angle), std::sin(angle)} * distance;
            if (!Fits(terrain, p, group.ground)) continue;
            const bool wet = terrain.IsUnderWater(p.x, p.y);
            // Over water the height is that of the lake's surface, not of its bed, and this holds
            // for fish as well as for ducks.
            const float y = wet ? L.lakeLevel : terrain.HeightAt(p.x, p.y);
            placements.push_back({index, {p.x, y, p.y}, random.Range(0.0f, 360.0f)});
            ++placed;
        }
    }
    return placements;
}

void PlaceWildlife(Scene& scene, const IslandTerrain& terrain,
                   const std::vector<SpeciesRecipe>& species,
                   const std::vector<Template>& placedTemplates) {
    Entity& wildlife = scene.CreateEntity("Wildlife");
    for (const Placement& place : WildlifePlacements(species, terrain)) {
        // The placement's species is an index into the species list, so placedTemplates must hold
        // one template per species in that same order.
        const Template& recipe = placedTemplates[static_cast<std::size_t>(place.species)];
        // Dropped from a little above; the behaviour lands it on the ground or the water.
        scene.Instantiate(recipe, place.position + Vector3{0, 1, 0},
                          Quaternion::Euler({0, place.heading, 0}), &wildlife.transform());
    }
}

}  // namespace fp::content
