// The island's wildlife as the world meets it: every species built from its template in a real
// scene, its clips and their events, its cries, its authored values, and the creatures the
// world places by hand, landing and living on real physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/creatures/CreatureAnimator.h"
#include "content/creatures/Wildlife.h"
#include "content/world/IslandWorld.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyController.h"
#include "game/creatures/EnemyLocalController.h"
#include "game/creatures/EnemySoundPlayer.h"
#include "game/player/AnimatorEvents.h"
#include "game/ui/hud/HealthBar.h"

namespace fp::content {
namespace {

using CA = CreatureAnimator;

// Seconds per simulated step in this file, so 50 steps make one second: Step(150, kStep) is three
// seconds and Step(3, kStep) is 0.06.
constexpr float kStep = 0.02f;

// Built once, on the first call, and kept for the whole run. Its order matters: Templates() is
// built from this list, and both Spawn and the placement test use a position in it as an index.
const std::vector<SpeciesRecipe>& Species() {
    static const std::vector<SpeciesRecipe> species = WildlifeSpecies();
    return species;
}

// Returns the first species of that name. ADD_FAILURE marks the test failed but does not leave the
// function, so an unknown name still needs something to return: the list's first entry, which
// requires a list that is not empty.
const SpeciesRecipe& Named(const std::string& name) {
    for (const SpeciesRecipe& s : Species()) {
        if (s.name == name) return s;
    }
    ADD_FAILURE() << "no species " << name;
    return Species().front();
}

// Shared between tests although each test has its own scene, so the templates are handed out const
// and only instantiated. The two lists, placed and pooled, must both follow the order of
// Species().
const WildlifeTemplates& Templates() {
    static const WildlifeTemplates templates = BuildWildlifeTemplates(Species());
    return templates;
}

// Neither pointer is checked, so root must be a creature with an EnemyActions whose model is set.
// The template test asserts both before it calls this.
Entity& ModelOf(Entity& root) {
    return *root.GetComponent<EnemyActions>()->model;
}

// Joins the world bounds of the model's renderers into one box. The first renderer's box is the
// starting value, so nothing but the body counts; the model must have at least one renderer.
Bounds BodyBounds(Entity& root) {
    std::vector<SkinnedBodyRenderer*> renderers =
        ModelOf(root).GetComponentsInChildren<SkinnedBodyRenderer>();
    Bounds all = renderers.front()->worldBounds();
    for (SkinnedBodyRenderer* r : renderers) all.Encapsulate(r->worldBounds());
    return all;
}

// GoogleTest makes a new fixture for each test, so each starts with a scene of its own. Ground and
// the lake use the layer numbers 8 and 4 directly, so a change to the numbers here has to be made
// there too.
class WildlifeTest : public ::testing::Test {
protected:
    WildlifeTest() {
        Layers& layers = scene.layers();
        layers.SetName(4, "Water");
        layers.SetName(8, "Terrain");
        layers.SetName(9, "Player");
        layers.SetName(10, "Enemy");
        layers.SetName(11, "EnemyDead");
    }

    // A flat field of "Terrain" with its top at y = 0.
    void Ground() {
        Entity& e = scene.CreateEntity("Land");
        e.SetTag("Terrain");
        e.SetLayer(8);
        e.transform().SetPosition({0, -0.5f, 0});
        e.AddComponent<BoxCollider>(Vector3{200, 1, 200});
    }

    // Finds the species' index and instantiates the template at the same index. The placed list
    // holds creatures that carry their own EnemyLocalController; pooled ones come without it.
    Entity& Spawn(const std::string& name, bool placed, Vector3 at = Vector3::Zero()) {
        const auto& templates = placed ? Templates().placed : Templates().pooled;
        for (std::size_t i = 0; i < Species().size(); ++i) {
            if (Species()[i].name == name)
                return scene.Instantiate(templates[i], at, Quaternion::Identity());
        }
        ADD_FAILURE() << "no species " << name;
        return scene.CreateEntity();
    }

    Scene scene;
};

// The comparisons add 0 or 1 to a count, and one species may add to several: a flying attacker
// raises both air and attackers. Prey means neither attacking nor dead at the start, so a carcass
// is not counted as prey.
TEST_F(WildlifeTest, TwelveSpeciesOverLandWaterAndAirWithAttackersPreyAndCarcasses) {
    std::set<std::string> names;
    int water = 0, air = 0, attackers = 0, prey = 0, carcasses = 0;
    for (const SpeciesRecipe& s : Species()) {
        // insert reports false for a name already in the set. Names must be unique because Named
        // and Spawn stop at the first match, so a second species of the same name could not be
        // reached through them.
        EXPECT_TRUE(names.insert(s.name).second) << "two species named " << s.name;
        water += s.type != EnemyType::kLand;
        air += s.canFly;
        attackers += s.canAttack;
        prey += !s.canAttack && !s.isDeadAtStart;
        carcasses += s.isDeadAtStart;
    }
    EXPECT_GE(names.size(), 12u);
    EXPECT_GE(water, 2);
    EXPECT_GE(air, 2);
    EXPECT_GE(attackers, 4);
    EXPECT_GE(prey, 4);
    EXPECT_GE(carcasses, 1);
}

// Values the behaviour reads: a bite below 25 costs the player nothing, one of 50 or more
// kills before the player can react, a creature without
// speed never leaves its spot, and a carcass that cannot be eaten feeds nobody.
TEST_F(WildlifeTest, AuthoredValuesMakeEachRoleWork) {
    for (const SpeciesRecipe& s : Species()) {
        SCOPED_TRACE(s.name);
        EXPECT_GT(s.stats.maxHealth, 0);
        EXPECT_GT(s.stats.mass, 0);
        if (s.canAttack) {
            EXPECT_GE(s.stats.damageValue, 25) << "an attacker's bite must hurt";
            // Bites land on every physics step: two a step would kill a new animal (260 health)
            // in under three seconds of contact.
            EXPECT_LE(s.stats.damageValue / 25, 1);
        } else {
            EXPECT_EQ(s.stats.damageValue, 0);
        }
        if (s.isDeadAtStart) {
            EXPECT_TRUE(s.canBeEaten);
            EXPECT_FALSE(s.canAttack);
        } else {
            EXPECT_GT(s.stats.speed, 0);
        }
        if (s.canFly) {
            EXPECT_GT(s.flyingHeight, 0.5f);
        }
        if (s.onWaterOnly) {
            EXPECT_EQ(s.type, EnemyType::kWater);
        }
    }
    // The hunter is faster than its prey's slowest, and the bear hits hardest on land.
    EXPECT_GT(Named("Deer").stats.speed, Named("BrownBear").stats.speed);
    EXPECT_GT(Named("BrownBear").stats.damageValue, Named("GreyWolf").stats.damageValue);
}

TEST_F(WildlifeTest, EveryTemplateBuildsTheCreatureItsBehaviourNeeds) {
    // Placed and pooled templates are separate lists, so each species is built from both. ASSERT
    // stands where later lines dereference the pointer, and a failure there also ends the test for
    // the remaining species; after a failed EXPECT the test goes on.
    for (bool placed : {false, true}) {
        for (const SpeciesRecipe& s : Species()) {
            SCOPED_TRACE(s.name + (placed ? " placed" : " pooled"));
            Entity& root = Spawn(s.name, placed);
            auto* actions = root.GetComponent<EnemyActions>();
            ASSERT_NE(actions, nullptr);
            EXPECT_NE(root.GetComponent<Rigidbody>(), nullptr);
            EXPECT_NE(root.GetComponent<BoxCollider>(), nullptr);
            EXPECT_NE(root.GetComponent<EnemySoundPlayer>(), nullptr);
            ASSERT_NE(root.GetComponent<EnemyController>(), nullptr);
            EXPECT_EQ(root.GetComponent<EnemyController>()->isPlacedDirectly, placed);
            // The population adds its own coordinator; a second one would handle every event twice.
            EXPECT_EQ(root.GetComponent<EnemyLocalController>() != nullptr, placed);
            EXPECT_NE(actions->healthBar.Get(), nullptr);
            EXPECT_EQ(actions->maxHealth, s.stats.maxHealth);
            EXPECT_EQ(actions->speed, s.stats.speed);
            EXPECT_EQ(actions->damageValue, s.stats.damageValue);
            ASSERT_NE(actions->model.Get(), nullptr);
            EXPECT_NE(ModelOf(root).GetComponent<Animator>(), nullptr);
            EXPECT_NE(ModelOf(root).GetComponent<AnimatorEvents>(), nullptr);
            EXPECT_FALSE(ModelOf(root).GetComponentsInChildren<SkinnedBodyRenderer>().empty());
        }
    }
}

// The renderer merges only parts drawn from one mesh with one material into an instanced run,
// so every creature of a species must draw from the same ones, and no two species alike.
TEST_F(WildlifeTest, CreaturesOfASpeciesShareTheirPartMeshesAndMaterialsWithNoOtherSpecies) {
    // One creature's part meshes and renderer materials as plain addresses. Comparing two lists
    // therefore compares identity and order: an identical copy of a mesh at another address counts
    // as different.
    struct Look {
        std::vector<const Mesh*> meshes;
        std::vector<const Material*> materials;
    };
    auto lookOf = [](Entity& root) {
        Look look;
        for (SkinnedBodyRenderer* r : ModelOf(root).GetComponentsInChildren<SkinnedBodyRenderer>()) {
            look.materials.push_back(r->sharedMaterial().get());
            for (const auto& part : r->parts()) look.meshes.push_back(part.mesh.get());
        }
        return look;
    };
    std::set<const Mesh*> seenMeshes;
    std::set<const Material*> seenMaterials;
    for (const SpeciesRecipe& s : Species()) {
        SCOPED_TRACE(s.name);
        // One pooled, one placed and a second pooled creature, so sharing is checked within a
        // template and between the two lists. All of them stay in the scene, so an address kept in
        // the sets is not reused for a later species.
        const Look first = lookOf(Spawn(s.name, false));
        const Look second = lookOf(Spawn(s.name, true));
        const Look third = lookOf(Spawn(s.name, false, {5, 0, 5}));
        // Without this, empty lists would compare equal and a species that draws nothing would
        // pass.
        ASSERT_FALSE(first.meshes.empty());
        EXPECT_EQ(first.meshes, second.meshes);
        EXPECT_EQ(first.meshes, third.meshes);
        EXPECT_EQ(first.materials, second.materials);
        EXPECT_EQ(first.materials, third.materials);
        // Only the first creature's meshes are entered, as the other two are compared with it
        // above. A mesh used for two parts of one creature fails here as well, because its second
        // insert returns false.
        for (const Mesh* mesh : first.meshes) {
            EXPECT_TRUE(seenMeshes.insert(mesh).second) << "a part drawn by two species or twice";
        }
        for (const Material* material : first.materials) {
            EXPECT_TRUE(seenMaterials.insert(material).second) << "a material of two species";
        }
    }
}

// Landed by its own behaviour on real physics: feet on the ground (a swimmer at its depth in
// the water) and the body inside its collider, so the animal is neither in the terrain nor
// hovering over it.
TEST_F(WildlifeTest, EachSpeciesLandsOnTheGroundOrSwimsInTheWater) {
    Ground();
    // The lake covers x from 200 to 400 with its top at y = 0, level with the land, which covers
    // -100 to 100. Equal heights let one expected value serve both below.
    Entity& lake = scene.CreateEntity("Lake");
    lake.SetTag("Water");
    lake.SetLayer(4);
    lake.transform().SetPosition({300, -0.5f, 0});
    lake.AddComponent<BoxCollider>(Vector3{200, 1, 200});
    // Creatures stand in a row, 12 apart. Starting at -90, the sixteenth is at 90, still on the
    // ground; a seventeenth would be at 102, past its edge. Swimmers use the same x plus 300,
    // which puts the row over the lake from 210 on.
    float x = -90;
    for (const SpeciesRecipe& s : Species()) {
        SCOPED_TRACE(s.name);
        const bool swims = s.type == EnemyType::kWater;
        Entity& root = Spawn(s.name, true, {swims ? x + 300 : x, 1, 0});
        x += 12;
        // Three seconds for this creature to come down from y = 1. Those spawned earlier go on
        // living in the same scene meanwhile.
        scene.Step(150, kStep);
        const auto& actions = *root.GetComponent<EnemyActions>();
        // The measurements below are for a standing or swimming body, so a carcass is checked for
        // its state alone.
        if (s.isDeadAtStart) {
            EXPECT_EQ(actions.myState(), EnemyState::kDead);
            continue;
        }
        ASSERT_EQ(actions.myState(), EnemyState::kIdle);
        const Bounds body = BodyBounds(root);
        // Standing still the model keeps its normal height, in the water as on land.
        const float expected = 0;
        EXPECT_NEAR(body.Min().y, expected, 0.07f)
            << (swims ? "at the surface" : "feet on the ground");
        // The box's centre must be half its height above the root, which puts its lower face at 0:
        // a box 1.2 high needs its centre at 0.6.
        const CreatureBox box = BoxOf(s);
        EXPECT_NEAR(box.centre.y - box.size.y * 0.5f, 0.0f, 1e-4f)
            << "the box stands where the feet do";
        // Height of the body's highest point. With a box 1 high it has to lie between 0.8 and 1.6.
        const float top = body.Max().y - expected;
        EXPECT_LE(top, box.size.y * 1.6f) << "ears and antlers may stand out, not the body";
        EXPECT_GE(top, box.size.y * 0.8f) << "box far above the body";
    }
}

TEST_F(WildlifeTest, SilhouettesDifferInSizeAndShape) {
    std::map<std::string, Vector3> sizes;
    for (const SpeciesRecipe& s : Species()) {
        if (s.isDeadAtStart) continue;  // the carcass is a deer's remains
        // The map grows by one per measured species, so the creatures stand at x = 0, 10, 20 and
        // so on. No ground is needed, because only the size of the bounds is kept, not their
        // position.
        Entity& root = Spawn(s.name, false, {static_cast<float>(sizes.size()) * 10, 0, 0});
        scene.Step(2, kStep);
        sizes[s.name] = BodyBounds(root).Size();
    }
    for (const auto& [a, sizeA] : sizes) {
        for (const auto& [b, sizeB] : sizes) {
            // The nested loops meet each pair in both orders and each species with itself. Going
            // on only when a < b leaves one check per pair.
            if (a >= b) continue;
            const Vector3 d = sizeA - sizeB;
            // One axis is enough: sizes (1.0, 0.5, 1.2) and (1.0, 0.5, 1.3) pass on z alone, with
            // a difference of 0.1.
            EXPECT_GT(std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)}), 0.05f)
                << a << " and " << b;
        }
    }
    EXPECT_GT(sizes["BrownBear"].y, 2 * sizes["Rabbit"].y);
    EXPECT_GT(sizes["Crocodile"].z, 2 * sizes["Crocodile"].y) << "long and low";
    EXPECT_GT(sizes["Vulture"].x, sizes["Duck"].x) << "wingspan";
}

// The clip each state plays and the events the game's listeners wait for.
TEST_F(WildlifeTest, EverySpeciesHasItsOwnClipForEveryStateWithItsEvents) {
    // A multiset keeps repeats, so the footfall checks below can tell two "Walk" events from one.
    auto events = [](const AnimationClip& clip) {
        std::multiset<std::string> names;
        for (const ClipEvent& e : clip.events()) names.insert(e.name);
        return names;
    };
    for (const SpeciesRecipe& s : Species()) {
        SCOPED_TRACE(s.name);
        const CreatureClipSet clips = SpeciesClips(s, s.name);
        for (const char* state : CA::kStates) {
            auto clip = clips.find(state);
            // Stops before the iterator is dereferenced, as a missing state leaves it at end().
            ASSERT_NE(clip, clips.end()) << state;
            EXPECT_EQ(clip->second->name(), s.name + "/" + state);
            EXPECT_GT(clip->second->length(), 0.1f) << state;
        }
        // The attack clip loops, so the counts of one below mean one strike and one completion per
        // pass through the clip.
        const auto attack = events(*clips.at(CA::kAttack));
        EXPECT_TRUE(clips.at(CA::kAttack)->looping()) << "attacks go on while the creature attacks";
        EXPECT_EQ(attack.count(CA::kStrikeEvent), 1u);
        EXPECT_EQ(attack.count(CA::kAttackCompleteEvent), 1u);
        // A looping death would send its completion event again on each pass.
        EXPECT_FALSE(clips.at(CA::kDie)->looping());
        EXPECT_EQ(events(*clips.at(CA::kDie)).count(CA::kDeathCompleteEvent), 1u);
        EXPECT_EQ(events(*clips.at(CA::kEaten)).count(CA::kEatCompleteEvent), 1u);
        for (const char* gait : {CA::kIdle, CA::kWalk, CA::kRun, CA::kSwim}) {
            EXPECT_TRUE(clips.at(gait)->looping()) << gait;
        }
        if (s.frame == Frame::kQuadruped) {
            EXPECT_EQ(events(*clips.at(CA::kWalk)).count("Walk"), 2u) << "a footfall per front paw";
            EXPECT_EQ(events(*clips.at(CA::kRun)).count("Run"), 2u);
        }
    }
    // Strikes are the species' own.
    EXPECT_NE(SpeciesClips(Named("BrownBear"), "a").at(CA::kAttack)->length(),
              SpeciesClips(Named("GreyWolf"), "a").at(CA::kAttack)->length());
}

// One row of the table below: a trigger set on an idle creature and the state it should be in
// shortly after. The two differ where the trigger must have no effect.
struct TriggerCase {
    const char* trigger;
    const char* expected;
};

class CreatureAnimatorTest : public WildlifeTest,
                             public ::testing::WithParamInterface<TriggerCase> {};

// Runs once per trigger, on three different bodies. The first step lets the animator settle in
// Idle, which the assertion confirms, before the trigger is set; three more steps give the
// transition 0.06 seconds.
TEST_P(CreatureAnimatorTest, ReachesTheStateTheBehaviourAsksFor) {
    for (const char* name : {"Boar", "Fish", "Duck"}) {
        SCOPED_TRACE(name);
        Entity& root = Spawn(name, false);
        scene.Step(1, kStep);
        Animator& animator = *ModelOf(root).GetComponent<Animator>();
        ASSERT_EQ(animator.CurrentStateName(), CA::kIdle);
        animator.SetTrigger(GetParam().trigger);
        scene.Step(3, kStep);
        EXPECT_EQ(animator.CurrentStateName(), GetParam().expected);
    }
}

// The last row is the exception: Eaten leaves a living creature in Idle. TheDeadStayDeadUntilEaten
// covers the other side, where a dead one does leave Die for Eaten.
INSTANTIATE_TEST_SUITE_P(Triggers, CreatureAnimatorTest,
                         ::testing::Values(TriggerCase{"Run", "Run"}, TriggerCase{"Swim", "Swim"},
                                           TriggerCase{"Walk", "Walk"},
                                           TriggerCase{"Attack", "Attack"},
                                           TriggerCase{"GotHit", "GotHit"},
                                           TriggerCase{"Die", "Die"},
                                           TriggerCase{"Eaten", "Idle"}));

TEST_F(WildlifeTest, TheDeadStayDeadUntilEaten) {
    Entity& root = Spawn("Deer", false);
    scene.Step(1, kStep);
    Animator& a = *ModelOf(root).GetComponent<Animator>();
    // Flag and trigger are both set before the next step, so the animator meets them together. The
    // flag is not cleared afterwards and is still true when Eaten is tried.
    a.SetBool(CA::kIsDeadBool, true);
    a.SetTrigger(CA::kDie);
    scene.Step(3, kStep);
    for (const char* trigger : {"Run", "Attack", "GotHit", "Idle"}) {
        a.SetTrigger(trigger);
        scene.Step(3, kStep);
        EXPECT_EQ(a.CurrentStateName(), CA::kDie) << trigger;
    }
    a.SetTrigger(CA::kEaten);
    // Ten times the usual wait, 0.6 seconds, so that a return to Die while the dead flag is still
    // on would have time to show.
    scene.Step(30, kStep);
    EXPECT_EQ(a.CurrentStateName(), CA::kEaten)
        << "and an eaten carcass does not get up to die again";
}

// --- Cries -------------------------------------------------------------------------------------

struct CryMeasure {
    float seconds;
    float pitch;    // Hz, of the first syllable's voiced part
    int syllables;  // bursts of sound split by silence
};

// The lag between 50 Hz and 1 kHz (above it the rasp's noise still matches itself) at which a
// stretch of the cry best matches itself.
float Pitch(const std::vector<float>& s, int sampleRate, std::size_t from) {
    // At 44100 samples a second, 1024 samples are about 23 ms, a little more than one period of
    // the lowest pitch searched: 50 Hz takes 882 samples.
    const std::size_t window = 1024;
    int bestLag = 1;
    double best = -1;
    // A lag is a period in samples, so the shortest lag stands for the highest pitch. At 48000
    // samples a second the lags run from 48 to 960, and a best lag of 240 gives 48000 / 240 = 200
    // Hz.
    for (int lag = sampleRate / 1000; lag <= sampleRate / 50; ++lag) {
        double sum = 0;
        for (std::size_t i = from; i < from + window && i + lag < s.size(); ++i)
            sum += s[i] * s[i + lag];
        // Strictly greater, so the shortest of several equal lags wins. Pure silence sums to 0 at
        // each lag, beats the initial -1 once and so reports the top of the range, about 1 kHz.
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return static_cast<float>(sampleRate) / static_cast<float>(bestLag);
}

// Counts bursts by following the peak level against two thresholds, then measures pitch from one
// twentieth into the clip, past the very start of the call: from sample 1000 of 20000.
CryMeasure Measure(const AudioClip& clip) {
    const auto& s = clip.samples();
    int bursts = 0;
    bool loud = false;
    float level = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        level = std::max(std::fabs(s[i]), level * 0.998f);  // a peak follower, ~2 ms per step
        // A burst starts above 0.25 and ends only below 0.05. With the 0.998 decay the level needs
        // about 800 samples to fall from one to the other, so zero crossings inside a wave do not
        // split a syllable.
        if (!loud && level > 0.25f) {
            loud = true;
            ++bursts;
        } else if (loud && level < 0.05f) {
            loud = false;
        }
    }
    return {clip.length(), Pitch(s, clip.sampleRate(), s.size() / 20), bursts};
}

TEST_F(WildlifeTest, EachSpeciesHasItsOwnCries) {
    std::map<std::string, std::vector<float>> deaths;
    for (const SpeciesRecipe& s : Species()) {
        SCOPED_TRACE(s.name);
        Entity& root = Spawn(s.name, false);
        const auto& sounds = *root.GetComponent<EnemySoundPlayer>();
        for (const auto* list :
             {&sounds.attackBeginClips, &sounds.attackClips, &sounds.deathClips}) {
            for (const auto& clip : *list) {
                float peak = 0;
                for (float x : clip->samples()) {
                    // Checked sample by sample because std::max(peak, NaN) returns peak, so a NaN
                    // would slip past the peak limits below.
                    ASSERT_TRUE(std::isfinite(x));
                    peak = std::max(peak, std::fabs(x));
                }
                EXPECT_GT(peak, 0.3f) << clip->name() << " is audible";
                EXPECT_LE(peak, 1.0f) << clip->name() << " does not clip";
            }
        }
        // Moves on before the deaths map is filled, so the carcass takes no part in the comparison
        // of voices.
        if (s.isDeadAtStart) {
            EXPECT_TRUE(sounds.deathClips.empty()) << "a carcass lies silent";
            continue;
        }
        ASSERT_FALSE(sounds.deathClips.empty());
        EXPECT_FALSE(sounds.attackClips.empty());
        deaths[s.name] = sounds.deathClips.front()->samples();
    }
    for (const auto& [a, samplesA] : deaths) {
        for (const auto& [b, samplesB] : deaths) {
            if (a < b) {
                EXPECT_NE(samplesA, samplesB) << a << " dies in " << b << "'s voice";
            }
        }
    }
}

TEST_F(WildlifeTest, ABleatIsNotARoar) {
    // Measures the first attackBeginClips entry of a newly spawned creature; the list must not be
    // empty for front() to be valid.
    auto begin = [&](const std::string& name) {
        Entity& root = Spawn(name, false);
        return Measure(*root.GetComponent<EnemySoundPlayer>()->attackBeginClips.front());
    };
    const CryMeasure bleat = begin("Goat"), roar = begin("BrownBear"), cackle = begin("Hyena");
    EXPECT_GE(bleat.syllables, 3) << "a bleat stutters";
    EXPECT_EQ(roar.syllables, 1) << "a roar is one call";
    EXPECT_GT(
        roar.seconds,
        2 * Measure(
                *Spawn("Rabbit", false).GetComponent<EnemySoundPlayer>()->attackBeginClips.front())
                .seconds);
    // A ratio, not a fixed pitch: a roar measured at 100 Hz needs a bleat above 300. As Pitch
    // reports about 1 kHz at most, the roar has to measure below a third of that.
    EXPECT_GT(bleat.pitch, 3 * roar.pitch) << "the bleat is higher";
    EXPECT_GE(cackle.syllables, 5);
}

TEST_F(WildlifeTest, CriesAreTheSameOnEveryRun) {
    VoiceRecipe r;
    r.seconds = 0.3f;
    r.rasp = 0.5f;
    r.seed = 7;
    EXPECT_EQ(CreatureVoice::Make("a", r)->samples(), CreatureVoice::Make("b", r)->samples());
    r.seed = 8;
    // Made with seed 8. The seed then goes back to 7, so the last comparison differs in the seed;
    // the clip names do not matter, as the first check shows.
    const auto other = CreatureVoice::Make("b", r)->samples();
    r.seed = 7;
    EXPECT_NE(CreatureVoice::Make("a", r)->samples(), other) << "the seed changes the rasp";
}

// --- Life on real physics -------------------------------------------------------------------

TEST_F(WildlifeTest, APlacedCreatureLandsIdlesFlinchesDiesAndLiesDown) {
    Ground();
    Entity& root = Spawn("Boar", true, {0, 2, 0});
    scene.Step(60, kStep);
    auto& actions = *root.GetComponent<EnemyActions>();
    ASSERT_EQ(actions.myState(), EnemyState::kIdle);
    EXPECT_NEAR(BodyBounds(root).Min().y, 0.0f, 0.08f) << "standing on the ground";
    Animator& animator = *ModelOf(root).GetComponent<Animator>();
    std::vector<std::string> heard;
    auto& events = *ModelOf(root).GetComponent<AnimatorEvents>();
    // Added before any damage is done, and each call adds an entry, so a repeated completion would
    // show up in the comparison below.
    events.OnDeathComplete.Add([&] { heard.push_back("DeathComplete"); });

    root.GetComponent<EnemyController>()->ApplyDamage(10);
    scene.Step(3, kStep);
    EXPECT_EQ(animator.CurrentStateName(), CA::kGotHit);
    // These 40 steps are 0.8 seconds and must outlast the flinch; a longer GotHit clip would need
    // more of them.
    scene.Step(40, kStep);
    EXPECT_EQ(animator.CurrentStateName(), CA::kIdle) << "back to standing after the flinch";

    root.GetComponent<EnemyController>()->ApplyDamage(1000);
    scene.Step(3, kStep);
    EXPECT_EQ(actions.myState(), EnemyState::kDead);
    EXPECT_EQ(animator.CurrentStateName(), CA::kDie) << "no flinch on the lethal blow";
    scene.Step(100, kStep);
    EXPECT_EQ(heard, std::vector<std::string>{"DeathComplete"});
    // The y of the up vector is 1 for an upright body and 0 for one flat on its side. Below 0.3
    // means within about 17 degrees of flat, and fabs also accepts a body rolled slightly past it.
    EXPECT_LT(std::fabs(ModelOf(root).FindChild("Body")->transform().up().y), 0.3f)
        << "lying on its side";
}

TEST_F(WildlifeTest, ACarcassLiesDeadFromTheStartAndCanBeEaten) {
    Ground();
    Entity& root = Spawn("Carcass", true, {0, 2, 0});
    scene.Step(60, kStep);
    auto& actions = *root.GetComponent<EnemyActions>();
    EXPECT_EQ(actions.myState(), EnemyState::kDead);
    EXPECT_TRUE(actions.CanBeEaten());
    EXPECT_EQ(ModelOf(root).GetComponent<Animator>()->CurrentStateName(), CA::kDie);
    int meals = 0;
    actions.OnEatComplete.Add([&] { ++meals; });
    // No step follows, so the event and the change to kFree must both happen within this call.
    root.GetComponent<EnemyController>()->Eaten();
    EXPECT_EQ(meals, 1);
    EXPECT_EQ(actions.myState(), EnemyState::kFree);
}

// --- The population and the placed wildlife -------------------------------------------------

TEST_F(WildlifeTest, TheSpawnTableKeepsEveryRoamingSpeciesFromPooledTemplates) {
    const auto table = WildlifeSpawnTable(Species(), Templates().pooled);
    std::set<std::string> rows;
    int total = 0;
    for (const EnemyData& row : table) {
        EXPECT_GT(row.maxCount, 0);
        EXPECT_TRUE(rows.insert(row.enemyTemplate.name).second);
        total += row.maxCount;
        // Instantiated from the row itself and not through Spawn, so the check covers the template
        // the table hands out.
        Entity& creature = scene.Instantiate(row.enemyTemplate);
        EXPECT_EQ(creature.GetComponent<EnemyLocalController>(), nullptr) << row.enemyTemplate.name;
    }
    for (const char* roams : {"Rabbit", "Deer", "GreyWolf", "Fish", "Duck"})
        EXPECT_EQ(rows.count(roams), 1u) << roams;
    EXPECT_GE(total, 30);
    EXPECT_LE(total, 80) << "the pool is built up front";
}

TEST_F(WildlifeTest, PlacedCreaturesStandWhereTheyCanLiveAndAWalkToTheLakeMeetsEachKind) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const auto placements = WildlifePlacements(Species(), terrain);
    const Vector2 from = terrain.layout().valleyCentre, to = terrain.layout().lakeCentre;
    // Projects the point onto the line from valley to lake, in x and z only, and clamps t so that
    // the ends count as ends. For a walk from (0, 0) to (100, 0), the point (50, 40) gives t = 0.5
    // and distance 40, which is near; (-70, 0) is clamped to t = 0 and is 70 away, which is not.
    auto nearWalk = [&](Vector3 p) {
        const Vector2 q{p.x, p.z}, d = to - from;
        const float t = std::clamp(Vector2::Dot(q - from, d) / d.SqrMagnitude(), 0.0f, 1.0f);
        return Vector2::Distance(q, from + d * t) < 60;
    };
    int prey = 0, attackers = 0, fish = 0, carcasses = 0;
    for (const Placement& p : placements) {
        // The placement stores an index into the list given to WildlifePlacements, so it must be
        // read back with that same list.
        const SpeciesRecipe& s = Species()[static_cast<std::size_t>(p.species)];
        const bool wet = terrain.IsUnderWater(p.position.x, p.position.z);
        SCOPED_TRACE(s.name);
        if (s.type == EnemyType::kLand) {
            EXPECT_FALSE(wet) << "a land creature placed in water";
        }
        if (s.type == EnemyType::kWater) {
            EXPECT_TRUE(wet) << "a fish placed on land";
        }
        // The habitat checks above cover all placements; the counts below take only those within
        // 60 of the walk.
        if (!nearWalk(p.position)) continue;
        prey += !s.canAttack && !s.isDeadAtStart && s.type == EnemyType::kLand;
        attackers += s.canAttack && s.type == EnemyType::kLand;
        fish += s.name == "Fish";
        carcasses += s.isDeadAtStart;
    }
    EXPECT_GE(prey, 4);
    EXPECT_GE(attackers, 3);
    EXPECT_GE(fish, 3);
    EXPECT_GE(carcasses, 1);
}

}  // namespace
}  // namespace fp::content
