/*
 * Builds the list of creature recipes and the helpers that give those recipes their bodies and
 * colliders. Each recipe function starts from the defaults in SpeciesRecipe and fills in what
 * differs, and WildlifeSpecies gathers the results in a fixed order. The feature functions are
 * only stored in the recipe at that point; they run later with a builder and the recipe, and read
 * its proportions as they stand then. BoxOf reads the same shape fields, so a change to a body's
 * proportions moves its extra parts and its collider together. Carcass is built on Deer and
 * inherits whatever it does not replace.
 */
#include "content/creatures/WildlifeSpecies.h"

#include <algorithm>
#include <cmath>

#include "content/bodies/FeatureParts.h"
#include "engine/core/math/Math.h"

namespace fp::content {

namespace {

using Layer = BodyBuilder::Layer;
using P = PartMesh;

const Color kHorn{0.78f, 0.72f, 0.6f};
// Shared by the rabbit's scut, the deer's rump, the duck's band and the vulture's ruff, and
// through DeerAntlers by the carcass too, so a change here shows on all of them.
const Color kWhite{0.96f, 0.96f, 0.94f};

// The top of the neck's limb, over its centre line.
float NeckTop(const QuadrupedShape& s) {
    // Whichever is thicker, head or body, sets the height. With a head radius of 0.12 and a body
    // radius of 0.18 the two candidates are 0.084 and 0.081, so the head decides.
    return std::max(s.headRadius * 0.7f, s.bodyRadius * 0.45f);
}

// --- Features ---------------------------------------------------------------------------------

void RabbitEars(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    const float hr = s.headRadius;
    PartMesh ears;
    // Side is -1 and then 1 and multiplies only the x values, so the second ear mirrors the first.
    // Every length is a share of the head's size, which lets the ears grow with the head.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 base{side * hr * 0.35f, hr * 0.7f, 0.1f * s.headLength};
        ears.AddBetween(*P::Limb(hr * 0.22f, hr * 2.2f), base,
                        base + Vector3{side * hr * 0.3f, hr * 2.2f, -hr * 0.5f});
    }
    b.Attach(bones::kHead, Layer::kFur, ears);
    PartMesh scut;
    scut.Add(*P::Ball(s.tailRadius * 1.6f), {0, 0, -s.tailRadius}, {}, Vector3::One(), kWhite);
    b.Attach(bones::kTail, Layer::kDetail, scut);
}

// CarcassRibs calls this as well, so whatever is added here also appears on the carcass.
void DeerAntlers(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    PartMesh antlers;
    AddAntlers(antlers, s,
               {{0.4f, 0.8f, 0.15f},
                {0.22f, 0.4f, -0.1f},
                0.02f,
                {0.35f, 0.7f, 1.0f},
                {0.04f, 0.14f, 0.1f},
                0.014f},
               kHorn);
    b.Attach(bones::kHead, Layer::kDetail, antlers);
    // The pale rump and the white flag of a tail.
    PartMesh rump;
    // The centre lies at 0.55 of the body's length behind the middle, just past the half-length
    // mark, and the 0.6 in z flattens the ball against the hindquarters.
    rump.Add(*P::Ball(s.bodyRadius * 0.7f), {0, s.bodyRadius * 0.1f, -s.bodyLength * 0.55f}, {},
             {1, 1, 0.6f}, kWhite);
    b.Attach(bones::kBody, Layer::kDetail, rump);
}

void GoatHorns(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    const float hr = s.headRadius;
    PartMesh horns;
    // The horn's root and thickness scale with the head, but the three steps are fixed lengths.
    // Added up they go 0.22 back, 0.09 up and 0.07 outwards, so a much larger or smaller head
    // needs new steps to keep the same look.
    for (float side : {-1.0f, 1.0f}) {
        // Swept back over the neck in three segments.
        AddSegments(horns, {side * hr * 0.35f, hr * 0.75f, 0.2f * s.headLength},
                    {{side * 0.02f, 0.1f, -0.04f},
                     {side * 0.03f, 0.04f, -0.1f},
                     {side * 0.02f, -0.05f, -0.08f}},
                    1, hr * 0.2f, 0.75f, {0.4f, 0.36f, 0.3f});
    }
    b.Attach(bones::kHead, Layer::kDetail, horns);
    PartMesh beard;
    beard.Add(*P::Block({hr * 0.3f, hr * 0.8f, hr * 0.25f}), {0, -hr * 0.6f, s.headLength * 0.4f},
              {15, 0, 0});
    // Hung on the jaw and not on the head, so that the beard moves with the mouth.
    b.Attach(bones::kJaw, Layer::kFur, beard);
}

void BoarTusks(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    PartMesh tusks;
    // SnoutTip is given the look as well as the shape, so the tusks are placed from the recipe's
    // own snout settings and need no second number here when those change.
    AddSnoutPair(tusks, s, SnoutTip(s, r.look),
                 {{0.4f, -0.25f, -0.3f}, {0.2f, 0.55f, 0.15f}, 0.08f, 0.7f}, kIvory);
    b.Attach(bones::kHead, Layer::kDetail, tusks);
    // The bristly ridge down the back.
    PartMesh ridge;
    AddBackRow(ridge, s, {5, 0.45f, 0.2f, {0.25f, 0.45f, 0.3f}, 1.05f, -20}, {0.6f, 0.6f, 0.6f});
    b.Attach(bones::kBody, Layer::kFur, ridge);
}

void WolfRuff(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    PartMesh ruff;
    ruff.Add(*P::Ball(s.bodyRadius * 1.05f), {0, 0.05f, 0}, {}, {1, 1.05f, 0.8f},
             {0.8f, 0.8f, 0.8f});
    b.Attach(bones::kNeck, Layer::kFur, ruff);
}

void BearHump(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    PartMesh hump;
    hump.Add(*P::Ball(s.bodyRadius * 0.85f), {0, s.bodyRadius * 0.8f, s.bodyLength * 0.3f}, {},
             {1.1f, 0.9f, 1.2f});
    b.Attach(bones::kBody, Layer::kFur, hump);
}

void HyenaSpotsAndMane(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    // High shoulders sloping to low hips: a bigger chest ball, and a dark mane along the neck.
    PartMesh chest;
    chest.Add(*P::Ball(s.bodyRadius * 1.15f), {0, s.bodyRadius * 0.35f, s.bodyLength * 0.4f}, {},
              {1, 1.1f, 1});
    b.Attach(bones::kBody, Layer::kFur, chest);
    PartMesh mane;
    // The block is tilted by the neck's own raise, negated for the rotation about x, and lifted by
    // NeckTop so that it rests on the neck instead of running through its middle. The extra 0.1
    // lets it reach past the neck's ends.
    mane.Add(*P::Block({0.05f, 0.1f, s.neckLength + 0.1f}), {0, NeckTop(s), 0.05f},
             {-s.neckRaise, 0, 0}, Vector3::One(), {0.25f, 0.2f, 0.15f});
    b.Attach(bones::kNeck, Layer::kDetail, mane);
    PartMesh spots;
    const Color spot{0.3f, 0.24f, 0.16f};
    for (int i = 0; i < 8; ++i) {
        // Sides alternate with every spot while the heights repeat after three, so the pattern as
        // a whole repeats only after six and the flanks do not match.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float z = s.bodyLength * (0.4f - 0.11f * static_cast<float>(i));
        // The cast to float comes before the division by 2, so the heights step through 0.3, 0.475
        // and 0.65 of the body radius. Spot 3, for instance, is on the positive side at height 0.3
        // and at 0.07 of the body's length.
        const float y = s.bodyRadius * (0.3f + 0.35f * static_cast<float>(i % 3) / 2);
        // At 0.92 of the radius the centre lies just under the skin, and the 0.4 in x presses the
        // ball flat, so it reads as a marking and not as a lump.
        spots.Add(*P::Ball(s.bodyRadius * 0.2f), {side * s.bodyRadius * 0.92f, y, z}, {},
                  {0.4f, 1, 1}, spot);
    }
    b.Attach(bones::kBody, Layer::kDetail, spots);
}

void CrocodileScutes(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    const Color ridge{0.55f, 0.6f, 0.45f};
    PartMesh back;
    for (int i = 0; i < 7; ++i) {
        // Seven rows run from 0.55 down to -0.53 of the body's length, one pair of scutes in each.
        // The step of 0.18 and the row count belong together: more rows at the same step would run
        // on past the hips.
        const float z = s.bodyLength * (0.55f - 0.18f * static_cast<float>(i));
        for (float side : {-1.0f, 1.0f}) {
            back.Add(*P::Block({s.bodyRadius * 0.18f, s.bodyRadius * 0.25f, s.bodyRadius * 0.35f}),
                     {side * s.bodyRadius * 0.35f, s.bodyRadius * 1.1f, z}, {}, Vector3::One(),
                     ridge);
        }
    }
    b.Attach(bones::kBody, Layer::kFur, back);
    // Long toothy snout and the eyes on top of the head.
    const float hr = s.headRadius;
    PartMesh teeth;
    for (int i = 0; i < 5; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            // Five pairs stand from 0.35 to 0.83 of the head's length. They belong to the head, so
            // they stay with the upper snout when the jaw opens.
            teeth.Add(*P::Block({hr * 0.08f, hr * 0.22f, hr * 0.08f}),
                      {side * hr * 0.4f, -hr * 0.35f,
                       s.headLength * (0.35f + 0.12f * static_cast<float>(i))},
                      {}, Vector3::One(), kIvory);
        }
    }
    // The eyes join the teeth's mesh because both go to the same bone and layer, which saves a
    // second Attach.
    AddHeadPair(teeth, s, 0.2f, {0.4f, 0.75f, 0.2f}, {0.85f, 0.75f, 0.2f});
    b.Attach(bones::kHead, Layer::kDetail, teeth);
    PartMesh tail;
    tail.AddBetween(*P::Limb(s.tailRadius * 1.8f, s.tailLength * 0.6f), {0, 0, 0},
                    {0, -s.tailLength * 0.05f, -s.tailLength * 0.6f});
    b.Attach(bones::kTail, Layer::kFur, tail);
}

void DuckBill(BodyBuilder& b, const SpeciesRecipe& r) {
    const BirdShape& s = r.bird;
    PartMesh bill;
    // Takes its colour from the recipe's beak, so the flat bill matches the bird's common parts.
    bill.Add(*P::Block({s.headRadius * 0.9f, s.headRadius * 0.25f, s.headRadius * 1.1f}),
             {0, -0.15f * s.headRadius, s.headRadius * 1.3f}, {}, Vector3::One(), r.birdLook.beak);
    b.Attach(bones::kHead, Layer::kDetail, bill);
    PartMesh band;
    band.Add(*P::Ball(s.bodyRadius * 0.55f), {0, -s.bodyRadius * 0.1f, s.bodyLength * 0.3f}, {},
             {1, 0.5f, 0.7f}, kWhite);
    b.Attach(bones::kBody, Layer::kDetail, band);
}

void VultureRuff(BodyBuilder& b, const SpeciesRecipe& r) {
    const BirdShape& s = r.bird;
    PartMesh ruff;
    ruff.Add(*P::Ball(s.bodyRadius * 0.7f), {0, s.bodyRadius * 0.1f, s.bodyLength * 0.45f}, {},
             {1.1f, 0.8f, 0.7f}, kWhite);
    b.Attach(bones::kBody, Layer::kDetail, ruff);
    PartMesh hook;
    hook.Add(*P::Block({s.headRadius * 0.3f, s.headRadius * 0.6f, s.headRadius * 0.3f}),
             {0, -0.45f * s.headRadius, s.headRadius * 1.95f}, {30, 0, 0}, Vector3::One(),
             {0.25f, 0.22f, 0.2f});
    b.Attach(bones::kHead, Layer::kDetail, hook);
}

void CarcassRibs(BodyBuilder& b, const SpeciesRecipe& r) {
    const QuadrupedShape& s = r.quadruped;
    PartMesh ribs;
    AddBackRow(ribs, s, {5, 0.3f, 0.14f, {2.1f, 0.12f, 0.14f}, 0.5f, 0}, kIvory);
    // Placed on the positive x side only: a single dark red wound, not a pair.
    ribs.Add(*P::Ball(s.bodyRadius * 0.6f), {s.bodyRadius * 0.7f, s.bodyRadius * 0.2f, 0}, {},
             {0.5f, 1, 1.6f}, {0.55f, 0.12f, 0.1f});
    b.Attach(bones::kBody, Layer::kDetail, ribs);
    // Carcass replaces the deer's features with this function, so the antlers and the pale rump
    // would be lost without this call.
    DeerAntlers(b, r);
}

// --- Recipes ----------------------------------------------------------------------------------

SpeciesRecipe Rabbit() {
    SpeciesRecipe r;
    r.name = "Rabbit";
    r.colour = {0.62f, 0.5f, 0.38f};
    r.quadruped =
        Gait({0.13f, 0.02f, 0.2f, 0.09f, 0.09f, 0.06f, 40, 0.12f, 0.065f, 0.04f, 0.03f, -20}, 0.5f,
             0.3f, 30, 45, 0.5f);
    // The common ears are set to no size because RabbitEars attaches its own long ones.
    r.look.earSize = 0;
    r.look.snoutLength = 0.3f;
    r.look.pawShade = {0.9f, 0.9f, 0.9f};
    r.look.nose = {0.8f, 0.45f, 0.5f};
    r.features = RabbitEars;
    r.strike = Strike::kKick;
    // In field order: health, damage, speed, reward, mass. Velocity is speed times the fixed step,
    // so at 50 steps a second 380 gives 380 * 0.02 = 7.6 units a second.
    r.stats = {30, 0, 380, 10, 3};
    // The position decides the use: the call before an attack, the attack, then death. The last
    // argument is the seed, and no two voices in the list share one.
    r.voices = {Voice(1800, 2300, 0.12f, 1, 0.1f, 0.2f, 11),
                Voice(300, 200, 0.08f, 1, 0.9f, 0.3f, 12),
                Voice(2400, 900, 0.35f, 2, 0.2f, 0.4f, 13)};
    r.isSmallInSize = true;
    r.spawnCount = 6;
    return r;
}

SpeciesRecipe Deer() {
    SpeciesRecipe r;
    r.name = "Deer";
    r.colour = {0.66f, 0.42f, 0.24f};
    r.quadruped =
        Gait({0.75f, 0.035f, 0.75f, 0.2f, 0.22f, 0.45f, 60, 0.32f, 0.1f, 0.12f, 0.04f, -10}, 1.0f,
             0.45f, 24, 40, 0.8f);
    r.look.earSize = 1.1f;
    r.look.snoutLength = 0.55f;
    r.look.pawShade = {0.3f, 0.25f, 0.22f};
    r.features = DeerAntlers;
    r.strike = Strike::kRam;
    r.stats = {80, 0, 460, 30, 40};
    r.voices = {With(Voice(900, 1300, 0.25f, 1, 0.15f, 0.3f, 21), 6, 0.03f, 0),
                Voice(250, 180, 0.1f, 1, 0.8f, 0.3f, 22),
                With(Voice(1100, 500, 0.7f, 1, 0.2f, 0.5f, 23), 5, 0.05f, 0)};
    r.spawnCount = 4;
    return r;
}

SpeciesRecipe Goat() {
    SpeciesRecipe r;
    r.name = "Goat";
    r.colour = {0.88f, 0.86f, 0.8f};
    r.quadruped =
        Gait({0.42f, 0.035f, 0.5f, 0.17f, 0.2f, 0.22f, 45, 0.25f, 0.09f, 0.08f, 0.035f, -30}, 0.8f,
             0.4f, 22, 36, 0.7f);
    r.look.earSize = 0.9f;
    r.look.snoutLength = 0.5f;
    r.look.pawShade = {0.35f, 0.32f, 0.3f};
    r.features = GoatHorns;
    r.strike = Strike::kRam;
    r.stats = {60, 0, 320, 20, 25};
    // The bleat: wavering syllables high up.
    r.voices = {With(Voice(520, 480, 0.45f, 4, 0.15f, 0.85f, 31), 7, 0.08f, 0),
                Voice(200, 140, 0.12f, 1, 0.8f, 0.3f, 32),
                With(Voice(600, 350, 0.8f, 5, 0.2f, 0.85f, 33), 8, 0.1f, 0)};
    r.spawnCount = 4;
    return r;
}

SpeciesRecipe Boar() {
    SpeciesRecipe r;
    r.name = "Boar";
    r.colour = {0.36f, 0.27f, 0.22f};
    r.quadruped = Gait({0.3f, 0.05f, 0.6f, 0.24f, 0.26f, 0.1f, 5, 0.32f, 0.15f, 0.1f, 0.02f, 60},
                       0.8f, 0.38f, 22, 34, 0.7f);
    r.look.earSize = 0.7f;
    r.look.snoutLength = 0.6f;
    r.look.nose = {0.5f, 0.35f, 0.35f};
    r.look.pawShade = {0.3f, 0.3f, 0.3f};
    r.features = BoarTusks;
    r.strike = Strike::kRam;
    // The damage is divided by 25 as a whole number, so 30 costs the player 1 health per step of
    // contact. The attackers here range from 25 to 45 and all come to 1; below 25 the result would
    // be 0, and from 50 it would double.
    r.stats = {120, 30, 330, 40, 60};
    r.canAttack = true;
    r.voices = {With(Voice(130, 100, 0.5f, 3, 0.5f, 0.6f, 41), 0, 0, 30),
                With(Voice(220, 120, 0.3f, 1, 0.6f, 0.8f, 42), 0, 0, 40),
                With(Voice(400, 150, 0.9f, 2, 0.45f, 0.7f, 43), 9, 0.06f, 0)};
    r.spawnCount = 3;
    return r;
}

SpeciesRecipe WolfPack() {
    SpeciesRecipe r;
    r.name = "GreyWolf";
    r.colour = {0.5f, 0.5f, 0.55f};
    r.quadruped = Gait({0.5f, 0.045f, 0.6f, 0.16f, 0.2f, 0.24f, 35, 0.3f, 0.1f, 0.4f, 0.05f, 35},
                       0.9f, 0.42f, 24, 38, 0.7f);
    r.look.tailBush = 1.3f;
    r.features = WolfRuff;
    r.strike = Strike::kBite;
    // A speed of 400 puts the wolf above the rabbit's 380 and below the deer's 460, so changing
    // any of the three can alter which prey it is able to run down.
    r.stats = {100, 30, 400, 50, 35};
    r.canAttack = true;
    r.voices = {With(Voice(150, 130, 0.7f, 1, 0.35f, 0.7f, 51), 0, 0, 28),
                Voice(500, 280, 0.18f, 2, 0.4f, 0.9f, 52),
                With(Voice(700, 350, 1.0f, 1, 0.1f, 0.3f, 53), 5, 0.04f, 0)};
    r.spawnCount = 6;  // three pairs hunt together around the player
    return r;
}

SpeciesRecipe Bear() {
    SpeciesRecipe r;
    r.name = "BrownBear";
    r.colour = {0.38f, 0.24f, 0.14f};
    r.quadruped = Gait({0.75f, 0.12f, 1.15f, 0.44f, 0.5f, 0.25f, 10, 0.4f, 0.2f, 0.1f, 0.07f, 30},
                       1.4f, 0.65f, 20, 28, 1.1f);
    r.look.earSize = 0.5f;
    r.look.snoutLength = 0.45f;
    r.look.pawShade = {0.45f, 0.45f, 0.45f};
    r.features = BearHump;
    r.strike = Strike::kSwipe;
    r.stats = {260, 45, 290, 100, 150};
    r.canAttack = true;
    // The roar: one long low rasping call.
    r.voices = {With(Voice(110, 75, 1.3f, 1, 0.55f, 0.9f, 61), 0, 0, 18),
                With(Voice(160, 90, 0.45f, 1, 0.6f, 1.0f, 62), 0, 0, 24),
                With(Voice(140, 60, 1.5f, 2, 0.5f, 0.6f, 63), 3, 0.05f, 12)};
    r.spawnCount = 2;
    return r;
}

SpeciesRecipe Hyena() {
    SpeciesRecipe r;
    r.name = "Hyena";
    r.colour = {0.72f, 0.6f, 0.42f};
    r.quadruped = Gait({0.48f, 0.045f, 0.55f, 0.18f, 0.2f, 0.25f, 25, 0.3f, 0.12f, 0.2f, 0.04f, 50},
                       0.85f, 0.42f, 22, 36, 0.7f);
    r.look.earSize = 1.2f;
    r.look.snoutLength = 0.45f;
    r.look.pawShade = {0.35f, 0.3f, 0.25f};
    r.features = HyenaSpotsAndMane;
    r.strike = Strike::kBite;
    r.stats = {90, 25, 370, 45, 30};
    r.canAttack = true;
    // The cackle: many quick rising syllables.
    r.voices = {With(Voice(650, 950, 0.9f, 7, 0.2f, 0.7f, 71), 12, 0.05f, 0),
                Voice(450, 300, 0.2f, 2, 0.4f, 0.8f, 72),
                With(Voice(900, 400, 0.8f, 4, 0.25f, 0.6f, 73), 6, 0.06f, 0)};
    r.spawnCount = 4;
    return r;
}

SpeciesRecipe Fish() {
    SpeciesRecipe r;
    r.name = "Fish";
    // The frame selects which shape counts: BoxOf reads only the fish shape for this one, and the
    // quadruped and bird shapes stay at their defaults. No features are set either, and calling an
    // empty std::function throws, so whoever runs them has to test first.
    r.frame = Frame::kFish;
    r.type = EnemyType::kWater;
    r.colour = {0.42f, 0.6f, 0.72f};
    r.fish = {0.6f, 0.22f, 0.1f, 0.2f, 0.16f, 0.5f};
    r.stats = {20, 0, 180, 10, 4};
    r.onWaterOnly = true;
    r.canPlaySwimAnim = true;
    // Negative means sunk: the model hangs 0.12 below the root, which itself stays at the water's
    // level.
    r.swimmingDepth = -0.12f;
    r.isSmallInSize = true;
    r.voices = {Voice(300, 700, 0.1f, 1, 0.1f, 0.1f, 81), Voice(250, 600, 0.08f, 1, 0.3f, 0.1f, 82),
                Voice(500, 200, 0.25f, 3, 0.3f, 0.1f, 83)};
    r.spawnCount = 6;
    return r;
}

SpeciesRecipe Crocodile() {
    SpeciesRecipe r;
    r.name = "Crocodile";
    r.type = EnemyType::kBoth;
    r.colour = {0.3f, 0.38f, 0.22f};
    r.quadruped = Gait({0.22f, 0.06f, 1.3f, 0.22f, 0.42f, 0.12f, 0, 0.65f, 0.12f, 1.3f, 0.06f, 5},
                       1.3f, 0.6f, 28, 36, 0.9f);
    // No common ears; the raised eyes come from CrocodileScutes.
    r.look.earSize = 0;
    r.look.tailBush = 1.6f;
    r.look.snoutLength = 0.9f;
    r.look.pawShade = {0.7f, 0.7f, 0.6f};
    r.look.eyes = {0.8f, 0.7f, 0.1f};
    r.features = CrocodileScutes;
    r.strike = Strike::kSnap;
    r.stats = {200, 40, 240, 80, 120};
    r.canAttack = true;
    r.canPlaySwimAnim = true;
    r.swimmingDepth = -0.2f;
    // The hiss is all breath; the bite a low bellow.
    r.voices = {Voice(200, 180, 1.0f, 1, 1.0f, 0.9f, 91),
                With(Voice(70, 55, 0.6f, 1, 0.4f, 0.8f, 92), 0, 0, 15),
                With(Voice(90, 50, 1.2f, 1, 0.5f, 0.7f, 93), 0, 0, 10)};
    r.spawnCount = 2;
    return r;
}

SpeciesRecipe Duck() {
    SpeciesRecipe r;
    r.name = "Duck";
    r.frame = Frame::kBird;
    r.type = EnemyType::kBoth;
    r.colour = {0.5f, 0.38f, 0.26f};
    r.bird = {0.15f, 0.35f, 0.13f, 0.25f, 0.25f, 0.2f, 0.15f, 0.075f, 0.1f};
    // The braces above replace the whole shape, so the flap cycles have to be set after them; set
    // before, they would be overwritten.
    r.bird.flapCycle = 0.35f;
    r.bird.fastFlapCycle = 0.22f;
    r.birdLook = {{0.15f, 0.45f, 0.22f}, {0.95f, 0.65f, 0.15f}};
    r.features = DuckBill;
    r.stats = {25, 0, 260, 15, 3};
    r.canFly = true;
    r.flyingHeight = 2.5f;
    // The swimming depth is left at 0, so on water the duck's model stays level with its root,
    // unlike the fish and the crocodile.
    r.canPlaySwimAnim = true;
    r.isSmallInSize = true;
    // The quack: short, nasal, buzzing.
    r.voices = {Voice(620, 480, 0.5f, 3, 0.3f, 1.0f, 101),
                Voice(700, 500, 0.15f, 1, 0.3f, 1.0f, 102),
                Voice(600, 300, 0.6f, 2, 0.35f, 1.0f, 103)};
    r.spawnCount = 4;
    return r;
}

SpeciesRecipe Vulture() {
    SpeciesRecipe r;
    r.name = "Vulture";
    r.frame = Frame::kBird;
    r.colour = {0.22f, 0.18f, 0.16f};
    r.bird = {0.35f, 0.7f, 0.2f, 0.65f, 0.75f, 0.4f, 0.3f, 0.09f, 0.3f};
    r.bird.flapCycle = 1.3f;
    r.bird.fastFlapCycle = 0.8f;
    r.birdLook = {{0.85f, 0.6f, 0.55f}, {0.8f, 0.75f, 0.6f}};
    r.features = VultureRuff;
    r.strike = Strike::kPeck;
    r.stats = {50, 25, 300, 30, 8};
    r.canAttack = true;
    r.canFly = true;
    // This lifts the model above the root, not the root itself. The type also stays at its
    // default, land.
    r.flyingHeight = 4;
    // The screech: high and hoarse.
    r.voices = {Voice(1500, 1100, 0.6f, 1, 0.5f, 0.9f, 111),
                Voice(1300, 900, 0.25f, 2, 0.5f, 0.9f, 112),
                Voice(1200, 500, 0.9f, 1, 0.55f, 0.8f, 113)};
    r.spawnCount = 2;
    return r;
}

SpeciesRecipe Carcass() {
    // Starting from the deer brings along its proportions, look and strike, so a change to Deer
    // reaches the carcass too. What must differ is overwritten below.
    SpeciesRecipe r = Deer();
    r.name = "Carcass";
    r.colour = {0.45f, 0.36f, 0.3f};
    r.features = CarcassRibs;
    // All five values are replaced together, mass included: 1 health, no damage, no speed, no
    // reward, and a mass of 40 that has to be kept equal to the deer's by hand.
    r.stats = {1, 0, 0, 0, 40};
    r.isDeadAtStart = true;
    r.voices = {};  // it lies silent
    // Above zero, so the population keeps two carcasses of its own besides any placed by hand.
    r.spawnCount = 2;
    return r;
}

}  // namespace

// The order is part of the contract: Placement holds an index into this list, and the template
// lists run parallel to it. Inserting a species in the middle shifts the indices after it. Each
// call builds the recipes anew, so callers hold independent copies.
std::vector<SpeciesRecipe> WildlifeSpecies() {
    return {Rabbit(), Deer(), Goat(),      Boar(), WolfPack(), Bear(),
            Hyena(),  Fish(), Crocodile(), Duck(), Vulture(),  Carcass()};
}

CreatureBox BoxOf(const SpeciesRecipe& r) {
    switch (r.frame) {
        case Frame::kQuadruped: {
            const QuadrupedShape& s = r.quadruped;
            // Up to the top of the head, so a bite at the head lands.
            const float headTop = s.legLength + s.bodyRadius * 0.35f +
                                  s.neckLength * std::sin(s.neckRaise * math::kDeg2Rad) +
                                  s.headRadius;
            // The back wins when the neck is short or carried low. For legs 0.5, body radius 0.2,
            // neck 0.3 raised 30 degrees and head radius 0.1, the head reaches 0.5 + 0.07 + 0.15 +
            // 0.1 = 0.82 and the back 0.74, so the box is 0.82 high.
            const float height = std::max(s.legLength + s.bodyRadius * 1.2f, headTop);
            // Half the neck is added to the length and a quarter to the centre's z, so all of the
            // growth goes to the front. With a body of 0.6, radius 0.2 and neck 0.3 the length is
            // 1.15 and the centre 0.075: the rear stays at -0.5 and the front moves from 0.5 to
            // 0.65.
            const float length = s.bodyLength + s.bodyRadius * 2 + s.neckLength * 0.5f;
            const float width = std::max(s.hipWidth + s.legRadius * 2, s.bodyRadius * 2);
            return {{width, height, length}, {0, height * 0.5f, s.neckLength * 0.25f}};
        }
        case Frame::kBird: {
            // Only the legs and the body count here; the neck, head and wings reach outside the
            // box. As with the other frames, the centre sits at half the height so that the bottom
            // rests at the feet.
            const BirdShape& s = r.bird;
            const float height = s.legLength + s.bodyRadius * 2;
            return {{s.bodyRadius * 2.5f, height, s.bodyLength + s.bodyRadius},
                    {0, height * 0.5f, 0}};
        }
        case Frame::kFish: {
            const FishShape& s = r.fish;
            return {{s.width * 2, s.height, s.length + s.tailLength}, {0, s.height * 0.5f, 0}};
        }
    }
    // Reached only by a value outside the three frames. A frame added to the enum gets a box of no
    // size until it has its own case above.
    return {};
}

// Works on a copy and returns it, so a recipe can list the proportions in braces and leave the
// timing to the named parameters. The five fields are overwritten whatever the braces held.
QuadrupedShape Gait(QuadrupedShape s, float walk, float run, float stride, float gallop,
                    float attack) {
    s.walkCycle = walk;
    s.runCycle = run;
    s.stride = stride;
    s.gallop = gallop;
    s.attackSeconds = attack;
    return s;
}

// Vibrato and growl are not touched and keep the defaults of VoiceRecipe; wrap the result in With
// to set them.
VoiceRecipe Voice(float startHz, float endHz, float seconds, int syllables, float rasp,
                  float brightness, std::uint64_t seed) {
    VoiceRecipe v;
    v.startHz = startHz;
    v.endHz = endHz;
    v.seconds = seconds;
    v.syllables = syllables;
    v.rasp = rasp;
    v.brightness = brightness;
    v.seed = seed;
    return v;
}

// Sets all three values every time, so an effect that is not wanted must be passed as 0, as the
// boar does with 0, 0, 30 for a growl alone. Nesting two calls keeps only the outer one's values.
VoiceRecipe With(VoiceRecipe v, float vibratoHz, float vibratoDepth, float growlHz) {
    v.vibratoHz = vibratoHz;
    v.vibratoDepth = vibratoDepth;
    v.growlHz = growlHz;
    return v;
}

// Needs only the shape, no recipe: colour is given as fixed values on the parts, and every size is
// a share of the fish's own measures, so any proportions can be passed in.
void DressFish(BodyBuilder& b, const FishShape& s) {
    namespace fb = fish_bones;
    PartMesh body;
    body.Add(*P::Ball(0.5f), {0, 0, 0}, {}, {s.width, s.height, s.length * 0.9f});
    body.Add(*P::Ball(0.5f), {0, -s.height * 0.12f, 0}, {},
             {s.width * 0.9f, s.height * 0.7f, s.length * 0.7f}, {1.6f, 1.6f, 1.5f});
    // Dorsal fin.
    body.Add(*P::Block({s.width * 0.15f, s.finSize * 0.7f, s.length * 0.3f}),
             {0, s.height * 0.45f, -s.length * 0.05f}, {-15, 0, 0}, Vector3::One(),
             {0.7f, 0.7f, 0.7f});
    b.Attach(fb::kBody, BodyBuilder::Layer::kFur, body);
    PartMesh tail;
    tail.Add(*P::Ball(0.5f), {0, 0, -s.tailLength * 0.45f}, {},
             {s.width * 0.6f, s.height * 0.55f, s.tailLength});
    b.Attach(fb::kTail, BodyBuilder::Layer::kFur, tail);
    PartMesh fin;
    // Both lobes go into one mesh on one bone, so the tail fin swings as a whole. The side also
    // turns the tilt, +35 degrees for one lobe and -35 for the other, which opens them into a
    // fork.
    for (float side : {-1.0f, 1.0f}) {
        fin.Add(*P::Block({s.width * 0.1f, s.finSize, s.finSize * 0.9f}),
                {0, side * s.finSize * 0.4f, -s.finSize * 0.3f}, {side * 35, 0, 0}, Vector3::One(),
                {0.75f, 0.75f, 0.75f});
    }
    b.Attach(fb::kFin, BodyBuilder::Layer::kFur, fin);
    PartMesh jaw;
    jaw.Add(*P::Block({s.width * 0.5f, s.height * 0.15f, s.length * 0.15f}),
            {0, 0, s.length * 0.05f});
    b.Attach(fb::kJaw, BodyBuilder::Layer::kFur, jaw);
    PartMesh eyes;
    for (float side : {-1.0f, 1.0f}) {
        // Kept out of the body's mesh, although they hang on the same bone, because they go to the
        // detail layer and the body to the fur layer.
        eyes.Add(*P::Ball(s.height * 0.1f),
                 {side * s.width * 0.42f, s.height * 0.12f, s.length * 0.33f}, {}, Vector3::One(),
                 {0.05f, 0.05f, 0.05f});
    }
    b.Attach(fb::kBody, BodyBuilder::Layer::kDetail, eyes);
    // The same block serves left and right without mirroring: it is centred in x, and the two
    // bones place it on its side of the body.
    for (const char* side : {fb::kFinL, fb::kFinR}) {
        PartMesh pectoral;
        pectoral.Add(*P::Block({s.finSize, s.width * 0.08f, s.finSize * 0.6f}),
                     {0, 0, -s.finSize * 0.2f});
        b.Attach(side, BodyBuilder::Layer::kFur, pectoral);
    }
}

}  // namespace fp::content
