/*
 * Describes the bosses as data first and turns them into entities later. A body function for each
 * kind fills a scaled species recipe and names a feature function that adds the parts particular
 * to that kind; Author lists the results as ordinary and super bosses. BossRecipes keeps that list
 * for the whole run, and BuildBossTemplates passes its bodies through the wildlife builder and
 * adds the boss component, aura and map icon at instantiation. PlaceBossGuards finds the recipe
 * again by entity name, so the boss must still carry its template name and already stand in its
 * place.
 */
#include "content/creatures/Bosses.h"

#include <cmath>

#include "content/bodies/FeatureParts.h"
#include "content/creatures/Wildlife.h"
#include "content/effects/ParticleLook.h"
#include "content/hud/MapIcons.h"
#include "content/world/IslandTerrain.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Entity.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyBossActions.h"
#include "game/creatures/EnemyController.h"

namespace fp::content {
namespace {

using Layer = BodyBuilder::Layer;
using P = PartMesh;

const Color kBossAura{1.0f, 0.42f, 0.12f, 0.75f};
const Color kSuperAura{0.72f, 0.38f, 1.0f, 0.8f};
constexpr float kSuperScale = 1.3f;

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Works on its own copy and touches only the lengths, radii and times named here. A new length in
// the shape must join this list, or it would stay small on a scaled body.
QuadrupedShape Scaled(QuadrupedShape s, float k) {
    for (float* length :
         {&s.legLength, &s.legRadius, &s.bodyLength, &s.bodyRadius, &s.hipWidth, &s.neckLength,
          &s.headLength, &s.headRadius, &s.tailLength, &s.tailRadius}) {
        *length *= k;
    }
    // Bigger bodies swing their legs slower.
    const float slower = std::sqrt(k);
    // Times grow with the square root of the size: a factor of 2.6 makes them about 1.61 times as
    // long, 1.3 about 1.14 times.
    s.walkCycle *= slower;
    s.runCycle *= slower;
    s.attackSeconds *= slower;
    return s;
}

VoiceRecipe Roar(float startHz, float endHz, float seconds, float rasp, std::uint64_t seed) {
    return With(Voice(startHz, endHz, seconds, 1, rasp, 0.8f, seed), 0, 0, 16);
}

CreatureVoices Voices(float pitch, std::uint64_t seed) {
    return {Roar(pitch, pitch * 0.7f, 1.4f, 0.6f, seed),
            Roar(pitch * 1.4f, pitch, 0.4f, 0.6f, seed + 1),
            Roar(pitch * 1.2f, pitch * 0.5f, 1.8f, 0.5f, seed + 2)};
}

// --- Features ------------------------------------------------------------------------------

void MammothTusksAndTrunk(BodyBuilder& b, const SpeciesRecipe& r) {
    // The shape is already scaled when it gets here. Measuring each part in its radii and lengths
    // lets the super boss's tusks, trunk and hump grow with the body, with no factor of their own.
    const QuadrupedShape& s = r.quadruped;
    const float hr = s.headRadius;
    const Vector3 tip = SnoutTip(s, r.look);
    PartMesh head;
    // `side` flips the x offsets and the ears' yaw, so one set of numbers makes a mirrored pair.
    for (float side : {-1.0f, 1.0f}) {
        // Long tusks sweeping forward and up.
        AddSegments(
            head, tip + Vector3{side * 0.45f, -0.35f, -0.4f} * hr,
            {{side * 0.2f, -0.45f, 0.7f}, {side * 0.15f, 0.1f, 0.8f}, {-side * 0.1f, 0.6f, 0.5f}},
            hr, hr * 0.16f, 0.8f, kIvory);
        // Broad ears.
        head.Add(*P::Block({hr * 0.15f, hr * 1.2f, hr * 1.0f}),
                 {side * hr * 1.0f, hr * 0.1f, -hr * 0.2f}, {0, side * 20, 0}, Vector3::One(),
                 Shade(r.colour, 0.8f));
    }
    // The trunk hangs from the snout in four segments.
    AddSegments(head, tip,
                {{0, -0.5f, 0.2f}, {0, -0.6f, 0.05f}, {0, -0.6f, -0.05f}, {0, -0.4f, 0.15f}}, hr,
                hr * 0.28f, 0.85f, r.colour);
    b.Attach(bones::kHead, Layer::kDetail, head);
    // The shaggy hump and the long coat over the legs.
    PartMesh coat;
    coat.Add(*P::Ball(s.bodyRadius * 0.9f), {0, s.bodyRadius * 0.75f, s.bodyLength * 0.3f}, {},
             {1.05f, 0.85f, 1.1f});
    // Set low and stretched along the body, this ball reaches 0.25 + 1.02 * 0.9, about 1.17 body
    // radii below the body's centre, so the coat hangs lower than the belly.
    coat.Add(*P::Ball(s.bodyRadius * 1.02f), {0, -s.bodyRadius * 0.25f, 0}, {}, {1.0f, 0.9f, 1.5f});
    b.Attach(bones::kBody, Layer::kFur, coat);
}

void DragonWingsAndHorns(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    const float hr = s.headRadius;
    // A feature function receives only the recipe, so Dragon() hands the wing colour over in the
    // nose slot. Changing look.nose there recolours wings, spines and tail blade together.
    const Color membrane = r.look.nose;  // the wings' own colour
    PartMesh wings;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 root{side * s.bodyRadius * 0.7f, s.bodyRadius * 0.8f, s.bodyLength * 0.25f};
        const Vector3 wrist =
            root + Vector3{side * s.bodyLength * 0.9f, s.bodyRadius * 1.6f, -s.bodyLength * 0.2f};
        // The limb's length is measured from its two end points, so the arm still spans them when
        // the proportions change.
        wings.AddBetween(*P::Limb(s.legRadius * 0.5f, (wrist - root).Magnitude()), root, wrist,
                         r.colour);
        // The membrane: two thin panels from the arm back to the flank.
        const Vector3 mid = Vector3::Lerp(root, wrist, 0.5f) +
                            Vector3{0, -s.bodyRadius * 0.2f, -s.bodyLength * 0.35f};
        // The roll is mirrored with `side`, so both panels rise towards the wing tips.
        wings.Add(*P::Block({s.bodyLength * 0.9f, s.bodyRadius * 0.06f, s.bodyLength * 0.7f}), mid,
                  {0, 0, side * 35}, Vector3::One(), membrane);
    }
    b.Attach(bones::kBody, Layer::kDetail, wings);
    PartMesh spines;
    AddBackRow(spines, s, {6, 0.5f, 0.2f, {0.12f, 0.5f, 0.3f}, 1.1f, -25}, membrane);
    b.Attach(bones::kBody, Layer::kDetail, spines);
    PartMesh horns;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 base{side * hr * 0.45f, hr * 0.7f, -hr * 0.1f};
        horns.AddBetween(*P::Limb(hr * 0.14f, hr * 1.2f), base,
                         base + Vector3{side * hr * 0.3f, hr * 0.8f, -hr * 0.9f}, kIvory);
        horns.Add(*P::Ball(hr * 0.16f), {side * hr * 0.42f, hr * 0.35f, s.headLength * 0.25f}, {},
                  Vector3::One(), {1.0f, 0.85f, 0.1f});
    }
    b.Attach(bones::kHead, Layer::kDetail, horns);
    PartMesh tail;
    // Turned 45 degrees about the vertical, the flat block points a corner backwards and makes a
    // blade at the tail's end.
    tail.Add(*P::Block({s.tailRadius * 5, s.tailRadius * 0.6f, s.tailRadius * 4}),
             {0, 0, -s.tailLength}, {0, 45, 0}, Vector3::One(), membrane);
    b.Attach(bones::kTail, Layer::kDetail, tail);
}

void GiantWolfRuff(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    PartMesh ruff;
    ruff.Add(*P::Ball(s.bodyRadius * 1.1f), {0, 0.05f * s.bodyRadius, 0}, {}, {1, 1.1f, 0.85f},
             Shade(r.colour, 1.25f));
    b.Attach(bones::kNeck, Layer::kDetail, ruff);
    PartMesh eyes;
    AddHeadPair(eyes, s, 0.18f, {0.45f, 0.3f, 0.25f}, {1.0f, 0.3f, 0.1f});
    b.Attach(bones::kHead, Layer::kDetail, eyes);
}

void SabertoothFangs(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    PartMesh fangs;
    AddSnoutPair(fangs, s, SnoutTip(s, r.look),
                 {{0.3f, -0.15f, -0.15f}, {0.05f, -1.1f, 0.1f}, 0.09f, 1.1f}, kIvory);
    b.Attach(bones::kHead, Layer::kDetail, fangs);
    PartMesh stripes;
    // The stripes take their colour from the nose slot, which Sabertooth() fills with it.
    AddBackRow(stripes, s, {6, 0.4f, 0.16f, {2.05f, 0.9f, 0.12f}, 0.35f, 0}, r.look.nose);
    b.Attach(bones::kBody, Layer::kDetail, stripes);
}

// --- Bodies ----------------------------------------------------------------------------------

SpeciesRecipe Mammoth(const char* name, Color coat, float k, CreatureStats stats) {
    SpeciesRecipe r;
    r.name = name;
    r.colour = coat;
    r.quadruped =
        Scaled(Gait({1.5f, 0.3f, 1.9f, 0.95f, 1.1f, 0.35f, 5, 0.85f, 0.6f, 0.5f, 0.07f, 70}, 1.8f,
                    0.9f, 16, 22, 1.4f),
               k);
    // The body's own ears are switched off because MammothTusksAndTrunk adds broad ones.
    r.look.earSize = 0;
    r.look.snoutLength = 0.3f;
    r.look.tailBush = 0.6f;
    r.look.pawShade = {0.5f, 0.45f, 0.4f};
    r.features = MammothTusksAndTrunk;
    r.strike = Strike::kSwipe;
    r.stats = stats;
    r.canAttack = true;
    // The ordinary and the super boss of a kind share pitch and seed, so they have the same voice
    // recipes whatever their size.
    r.voices = Voices(95, 201);
    return r;
}

SpeciesRecipe Dragon(const char* name, Color scales, Color wings, float k, CreatureStats stats) {
    SpeciesRecipe r;
    r.name = name;
    r.colour = scales;
    r.quadruped =
        Scaled(Gait({0.9f, 0.18f, 2.0f, 0.6f, 0.8f, 1.1f, 40, 0.8f, 0.38f, 2.4f, 0.12f, 10}, 1.4f,
                    0.7f, 20, 30, 1.0f),
               k);
    r.look.earSize = 0;
    r.look.snoutLength = 0.7f;
    r.look.tailBush = 0.8f;
    r.look.nose = wings;
    r.look.eyes = {1.0f, 0.8f, 0.1f};
    r.features = DragonWingsAndHorns;
    r.strike = Strike::kBite;
    r.stats = stats;
    r.canAttack = true;
    r.voices = Voices(130, 211);
    return r;
}

SpeciesRecipe GiantWolf(const char* name, Color fur, float k, CreatureStats stats) {
    SpeciesRecipe r;
    r.name = name;
    r.colour = fur;
    // The pack wolf's build, well over twice its size.
    r.quadruped =
        Scaled(Gait({0.5f, 0.045f, 0.6f, 0.16f, 0.2f, 0.24f, 35, 0.3f, 0.1f, 0.4f, 0.05f, 35}, 0.9f,
                    0.42f, 24, 38, 0.7f),
               2.6f * k);
    r.look.tailBush = 1.4f;
    r.features = GiantWolfRuff;
    r.strike = Strike::kBite;
    r.stats = stats;
    r.canAttack = true;
    r.voices = Voices(120, 221);
    return r;
}

SpeciesRecipe Sabertooth(const char* name, Color coat, Color stripes, float k,
                         CreatureStats stats) {
    SpeciesRecipe r;
    r.name = name;
    r.colour = coat;
    r.quadruped =
        Scaled(Gait({0.8f, 0.11f, 1.1f, 0.4f, 0.45f, 0.3f, 20, 0.45f, 0.28f, 0.35f, 0.06f, 30},
                    1.2f, 0.55f, 22, 34, 0.9f),
               1.7f * k);  // a great cat, over a bear at the shoulder
    r.look.earSize = 0.6f;
    r.look.snoutLength = 0.35f;
    r.look.nose = stripes;
    r.look.pawShade = {0.6f, 0.55f, 0.5f};
    r.features = SabertoothFangs;
    r.strike = Strike::kSwipe;
    r.stats = stats;
    r.canAttack = true;
    r.voices = Voices(140, 231);
    return r;
}

// Health, damage (per physics step the player loses damage / 25), speed, reward, mass.
const CreatureStats kBossStats{600, 30, 240, 500, 400};
// By the rule above, a super boss takes 45 / 25 = 1.8 health per physics step, against 30 / 25 =
// 1.2 for an ordinary one.
const CreatureStats kSuperStats{1000, 45, 260, 1000, 600};

// Each body name must be unique, since FindBoss stops at the first match. Both versions of a kind
// share a BossType and are told apart by the super flag. A guard name listed twice means two
// guards of that species.
std::vector<BossRecipe> Author() {
    const float s = kSuperScale;
    return {
        {Mammoth("MammothBoss", {0.42f, 0.26f, 0.16f}, 1, kBossStats),
         BossType::kMammoth,
         false,
         "You defeated the Mammoth!!",
         kBossAura,
         {"GreyWolf", "GreyWolf"}},
        {Dragon("DragonBoss", {0.72f, 0.16f, 0.1f}, {0.3f, 0.05f, 0.05f}, 1, kBossStats),
         BossType::kDragon,
         false,
         "You defeated the Dragon!!",
         kBossAura,
         {"Hyena", "Hyena"}},
        {GiantWolf("WolfBoss", {0.17f, 0.17f, 0.2f}, 1, kBossStats),
         BossType::kWolf,
         false,
         "You defeated the Wolf!!",
         kBossAura,
         {"GreyWolf", "GreyWolf", "GreyWolf"}},
        {Sabertooth("SabertoothBoss", {0.8f, 0.55f, 0.26f}, {0.25f, 0.15f, 0.08f}, 1, kBossStats),
         BossType::kSabertooth,
         false,
         "You defeated the Sabertooth!!",
         kBossAura,
         {"Hyena", "BrownBear"}},
        {Mammoth("SuperMammothBoss", {0.82f, 0.86f, 0.92f}, s, kSuperStats),
         BossType::kMammoth,
         true,
         "You defeated the Super Mammoth!!",
         kSuperAura,
         {"GreyWolf", "GreyWolf", "BrownBear"}},
        {Dragon("SuperDragonBoss", {0.16f, 0.12f, 0.22f}, {0.55f, 0.2f, 0.75f}, s, kSuperStats),
         BossType::kDragon,
         true,
         "You defeated the Super Dragon!!",
         kSuperAura,
         {"Hyena", "Hyena", "Hyena"}},
        {GiantWolf("SuperWolfBoss", {0.93f, 0.93f, 0.96f}, s, kSuperStats),
         BossType::kWolf,
         true,
         "You defeated the Super Wolf!!",
         kSuperAura,
         {"GreyWolf", "GreyWolf", "GreyWolf", "GreyWolf"}},
        {Sabertooth("SuperSabertoothBoss", {0.15f, 0.13f, 0.12f}, {0.9f, 0.75f, 0.3f}, s,
                    kSuperStats),
         BossType::kSabertooth,
         true,
         "You defeated the Super Sabertooth!!",
         kSuperAura,
         {"Hyena", "BrownBear", "BrownBear"}},
    };
}

// The aura is a child of the boss, so it moves with it, and it is centred on the creature's box
// rather than at its feet.
void AddAura(Entity& root, const BossRecipe& boss, const CreatureBox& box) {
    Entity& aura = root.scene().CreateEntity("Aura", &root.transform());
    aura.transform().SetLocalPosition(box.centre);
    ParticleLook glow;
    glow.color = boss.aura;
    glow.shape = ParticleShape::kSphere;
    // Follows the longer horizontal side: a box 4 wide and 6 long gives a radius of 3.6.
    glow.radius = std::max(box.size.x, box.size.z) * 0.6f;
    // At 30 a second and at most 1.8 seconds of life, about 54 particles are alive at once, which
    // stays below the cap of 80.
    glow.rate = 30;
    glow.lifetime = ParticleRange(1.0f, 1.8f);
    glow.speed = ParticleRange(0.3f, 0.9f);
    // The square root keeps tall bosses from getting huge particles: a height of 4 gives sizes
    // from 0.7 to 1.2, only twice those at height 1.
    glow.size = ParticleRange(0.35f * std::sqrt(box.size.y), 0.6f * std::sqrt(box.size.y));
    glow.gravity = -0.06f;
    glow.maxParticles = 80;
    AddParticles(aura, glow);
}

}  // namespace

const std::vector<BossRecipe>& BossRecipes() {
    // Built on the first call and never changed afterwards, so references and the pointers from
    // FindBoss stay valid while the program runs.
    static const std::vector<BossRecipe> recipes = Author();
    return recipes;
}

// The match is exact and case-sensitive; an unknown name gives null, which callers must check.
const BossRecipe* FindBoss(const std::string& name) {
    for (const BossRecipe& boss : BossRecipes()) {
        if (boss.body.name == name) return &boss;
    }
    return nullptr;
}

std::vector<Template> BuildBossTemplates() {
    std::vector<SpeciesRecipe> bodies;
    for (const BossRecipe& boss : BossRecipes()) bodies.push_back(boss.body);
    const WildlifeTemplates built = BuildWildlifeTemplates(bodies);
    std::vector<Template> templates;
    // Recipe and template are paired by index alone, so the wildlife builder must return one
    // placed template per body, in the order given.
    for (std::size_t i = 0; i < built.placed.size(); ++i) {
        const BossRecipe boss = BossRecipes()[i];
        const Template creature = built.placed[i];
        // Both are captured by value because the template outlives this function and its locals.
        templates.push_back({creature.name, [boss, creature](Entity& root) {
                                 // The creature has to be built first: the next line dereferences
                                 // its EnemyActions without a check.
                                 creature.build(root);
                                 auto& actions = *root.GetComponent<EnemyActions>();
                                 actions.isSmallInSize = false;
                                 auto& marker = root.AddComponent<EnemyBossActions>();
                                 marker.message = boss.message;
                                 marker.bossType = boss.type;
                                 marker.isSuperBoss = boss.isSuper;
                                 AddAura(root, boss, BoxOf(boss.body));
                                 AddMapIcon(root, MapIconKind::kBoss);
                             }});
    }
    return templates;
}

void RegisterBossTemplates(ResourceStore& resources) {
    for (const Template& recipe : BuildBossTemplates()) resources.AddTemplate(recipe);
}

// Reads the boss's position once, so move the boss before calling. Nothing here looks for guards
// already placed, so each call adds another full set.
void PlaceBossGuards(Entity& boss) {
    auto* marker = boss.GetComponent<EnemyBossActions>();
    const BossRecipe* recipe = FindBoss(boss.name());
    // A creature without the boss component, with a name not in the list or with no guards is left
    // as it is.
    if (!marker || !recipe || recipe->guards.empty()) return;
    Scene& scene = boss.scene();
    Entity* parent = scene.Find("BossGuards");
    // One parent serves the guards of all bosses in the scene; it is created on first need and
    // found by name after that.
    if (!parent) parent = &scene.CreateEntity("BossGuards");
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const Vector3 centre = boss.transform().position();
    // The ring clears the boss's length by 4 and is never tighter than 8: a box 6 long gives 10,
    // one 3 long gives 8.
    const float ring = std::max(BoxOf(recipe->body).size.z, 4.0f) + 4;
    const auto count = static_cast<float>(recipe->guards.size());
    for (std::size_t i = 0; i < recipe->guards.size(); ++i) {
        // The half step centres each guard in its share of the circle: two stand at 90 and 270
        // degrees, three at 60, 180 and 300.
        const float a = (static_cast<float>(i) + 0.5f) / count * 2 * math::kPi;
        const float x = centre.x + std::cos(a) * ring, z = centre.z + std::sin(a) * ring;
        Entity* guard = scene.Instantiate(recipe->guards[i], &parent->transform());
        // A species the scene cannot supply leaves a gap in the ring; the others keep their
        // angles.
        if (!guard) continue;
        // The ground is sampled at each guard's own spot, so the ring follows a slope, and each
        // starts one unit above it.
        guard->transform().SetPosition(terrain.GroundPoint(x, z) + Vector3{0, 1, 0});
        // Facing out from their charge, watching the way in.
        guard->transform().SetEulerAngles({0, 90 - a * math::kRad2Deg, 0});
        // A guard without an EnemyController still stands in the ring but is not counted among the
        // boss's guarding enemies.
        if (auto* face = guard->GetComponent<EnemyController>())
            marker->guardingEnemies.emplace_back(*face);
    }
}

}  // namespace fp::content
