// A creature's coordinator and companions: the player's volumes reach only the creature's body,
// the public face's events reach the behaviour, sounds keep one clip per life.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/inspect/StateWriters.h"
#include "engine/render/Material.h"
#include "game/creatures/EnemyExtraAnims.h"
#include "game/creatures/EnemyExtraMats.h"
#include "game/quests/MiniQuest.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace fp::test {
namespace {

using State = EnemyState;

TEST_F(CreatureTest, PlayerVolumesProvokeAttackAndCalm) {
    // The radii are for provoking, attacking and removal. The wolf starts 8 away, inside 12 but
    // outside 3, so it must chase before it can bite. The 1000 keeps removal out of play when the
    // player later leaps about 141 away.
    PlayerController& player = Player({0, 0.5f, 0}, true, 12, 3, 1000);
    EnemyActions& wolf = Creature({8, 0, 0}, {.name = "Wolf"});
    wolf.canAttack = true;
    wolf.damageValue = 50;
    wolf.GetComponent<EnemyController>()->Init(true);
    Steps(60);
    // Inside the provoke volume: chased the player into the attack volume and bites each step.
    EXPECT_EQ(wolf.myState(), State::kAttack);
    EXPECT_EQ(wolf.player(), &player);
    EXPECT_FALSE(hub_.damages.empty());
    EXPECT_EQ(hub_.damages.front(), 2);

    // The player leaps far away: the volumes leave the creature, which calms down.
    player.transform().SetPosition({100, 0.5f, 100});
    Steps(3);
    EXPECT_EQ(wolf.myState(), State::kIdle);
    EXPECT_EQ(wolf.player(), nullptr);
    EXPECT_GT(hub_.stopLookAts, 0);
}

// The creature's own extra volume (a sensor child) overlapping the player's volumes must not be
// taken for the creature's body.
TEST_F(CreatureTest, OnlyTheBodyAnswersThePlayersVolumes) {
    EnemyActions& goat = PlacedCreature({30, 0, 0});
    Entity& sensor = scene.CreateEntity("Sensor", &goat.transform());
    // Around x = 30 a radius of 20 reaches to x = 10, far closer to the player than the goat's
    // body. If the sensor counted as the body, the goat would be provoked and leave kIdle.
    sensor.AddComponent<SphereCollider>(20.0f).SetIsTrigger(true);
    Player({0, 0.5f, 0});
    Steps(5);
    EXPECT_EQ(goat.myState(), State::kIdle);
}

// Leaving the range removes a creature only if Init allowed it and it has no MiniQuest; either one
// alone is enough to keep it.
struct RemovalCase {
    const char* name;
    bool canBeRemovedFromDistance;
    bool inMiniQuest;
    bool removed;
};

class RemovalRangeTest : public CreatureTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalRangeTest, LeavingTheRemovalVolume) {
    const RemovalCase& c = GetParam();
    // At 10 units the goat is inside the removal radius of 30 but outside the two of 1, so it
    // settles to idle without being provoked.
    PlayerController& player = Player({0, 0.5f, 0}, true, 1, 1, 30);
    EnemyActions& goat = Creature({10, 0, 0});
    if (c.inMiniQuest) goat.entity().AddComponent<MiniQuest>();
    goat.GetComponent<EnemyController>()->Init(c.canBeRemovedFromDistance);
    Steps(40);
    ASSERT_EQ(goat.myState(), State::kIdle);
    // Removal is triggered by leaving the volume, so the goat first had to be inside it. It is now
    // 190 away, far beyond 30.
    player.transform().SetPosition({200, 0.5f, 0});
    Steps(3);
    EXPECT_EQ(goat.myState() == State::kFree, c.removed);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovalRangeTest,
                         ::testing::Values(RemovalCase{"spawned", true, false, true},
                                           RemovalCase{"kept_by_init", false, false, false},
                                           RemovalCase{"part_of_a_quest", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreatureTest, PublicFaceReachesTheBehaviourOnce) {
    EnemyActions& goat = Creature({0, 0, 0});
    auto* face = goat.GetComponent<EnemyController>();
    EXPECT_TRUE(face->IsFree());
    // If the events were wired twice, the hit of 30 below would land twice and leave 40 health
    // instead of 70.
    goat.GetComponent<EnemyLocalController>()->RegisterDelegateEvents();  // second wiring: no-op
    face->Init(true);
    EXPECT_FALSE(face->IsFree());
    face->ApplyDamage(30);
    EXPECT_EQ(goat.CurrentHealth(), 70);
    face->RunAway();
    EXPECT_EQ(goat.myState(), State::kRunAway);

    EnemyActions& stray = Creature({3, 0, 0}, {.withCoordinator = false});
    // Without a coordinator nobody answers the question, and the face must then report not free,
    // so the stray is not taken for one ready to be reused.
    EXPECT_FALSE(stray.GetComponent<EnemyController>()->IsFree());
}

TEST_F(CreatureTest, SoundsPlayTheirKindAndAnEmptyKindIsSilent) {
    PlayerController& player = Player({10, 0.5f, 0}, false);
    EnemyActions& bear = Creature({0, 0, 0}, {.name = "Bear"});
    bear.canAttack = true;
    auto* sounds = bear.GetComponent<EnemySoundPlayer>();
    // Emptied before Init, because Init is where the audio sources are made: only kinds that have
    // a clip get one, which leaves two sources here and a null deathSource.
    sounds->deathClips.clear();
    bear.GetComponent<EnemyController>()->Init(true);
    Steps(40);
    ASSERT_TRUE(sounds->attackBeginSource);
    EXPECT_FALSE(sounds->deathSource);
    EXPECT_EQ(bear.entity().GetComponents<AudioSource>().size(), 2u);
    // Provoking an attacker plays the attack-begin sound, while the bite further down plays the
    // attack sound from its own source.
    bear.Provoke(player);
    EXPECT_TRUE(sounds->attackBeginSource->isPlaying());
    bear.Attack(false);
    EXPECT_TRUE(sounds->attackSource->isPlaying());
    bear.ApplyDamage(1000);  // no death clip: nothing to play, nothing breaks
    EXPECT_EQ(bear.myState(), State::kDead);

    // A second life reuses the sources.
    bear.GetComponent<EnemyController>()->Init(true);
    // Still two: creating sources again at each Init would make a recycled creature gather more of
    // them with every life.
    EXPECT_EQ(bear.entity().GetComponents<AudioSource>().size(), 2u);
}

TEST_F(CreatureTest, EachLifeMayPickAnotherClipAndMaterial) {
    EnemyActions& goat = Creature({0, 0, 0});
    auto* sounds = goat.GetComponent<EnemySoundPlayer>();
    for (int i = 0; i < 4; ++i)
        sounds->attackClips.push_back(AudioClip::Tone(500.0f + 50 * i, 0.1f));
    auto& mats = goat.entity().AddComponent<EnemyExtraMats>();
    for (int i = 0; i < 5; ++i) mats.enemyExtraMats.push_back(std::make_shared<Material>());
    auto* renderer = goat.entity().FindChild("Model")->GetComponent<MeshRenderer>();
    std::set<int> clips;
    std::set<const Material*> materials;
    for (int life = 0; life < 12; ++life) {
        goat.GetComponent<EnemyController>()->Init(true);
        clips.insert(sounds->attackClipIndex);
        // Exactly one material in each life shows that the pick replaces the last one and is not
        // added to it.
        ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
        // Materials are told apart by address. This is sound because the creature's own list keeps
        // them alive, so no address can be reused during the loop.
        materials.insert(renderer->sharedMaterials().front().get());
    }
    EXPECT_GT(clips.size(), 1u);
    EXPECT_GT(materials.size(), 1u);
}

// Each life plays one of the variants in place of the named clip, chosen afresh over the base
// controller (variants never stack on the last life's).
TEST_F(CreatureTest, EachLifeMayPlayAnotherVariantOfAClip) {
    // Each clip carries one event at 0.05 s, and its name reveals which clip is really playing.
    auto clip = [](const char* name, const char* event) {
        auto c = std::make_shared<AnimationClip>(name, 1.0f, true);
        c->AddEvent(event, 0.05f);
        return std::shared_ptr<const AnimationClip>(c);
    };
    auto base = std::make_shared<AnimatorController>();
    base->AddState("Idle", clip("Idle", "Base"));
    EnemyActions& goat = PlacedCreature({0, 0, 0});
    auto* animator = goat.entity().FindChild("Model")->GetComponent<Animator>();
    animator->SetController(std::shared_ptr<const AnimatorController>(base));
    std::vector<std::string> played;
    for (const char* name : {"Base", "A", "B"}) {
        animator->SetMessageHandler(name, [&played, name] { played.emplace_back(name); });
    }
    auto& extra = goat.entity().AddComponent<EnemyExtraAnims>();
    extra.animationData.push_back({"Idle", {clip("IdleA", "A"), clip("IdleB", "B")}});
    std::set<std::string> seen;
    for (int life = 0; life < 12; ++life) {
        played.clear();
        goat.GetComponent<EnemyController>()->Init(true);
        // Runs past the event at 0.05 s but far short of the clip's 1 s, so the playing clip
        // reports exactly once per life.
        scene.Advance(0.1f, kStep);
        ASSERT_EQ(played.size(), 1u) << life;
        seen.insert(played.front());
    }
    // Base must not appear, since a variant takes its place in every life. Seeing both A and B
    // shows that a life that played one does not fix the choice for the next.
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B"}));
}

TEST_F(CreatureTest, HealthBarFollowsTheCreatureOnlyWhileItIsOut) {
    EnemyActions& goat = PlacedCreature({0, 0, 0});
    auto* follower = goat.healthBar->GetComponent<HealthBarFollower>();
    Steps(1);
    EXPECT_TRUE(follower->isShown());
    goat.Remove();
    Steps(1);
    EXPECT_FALSE(follower->isShown());
    // A hidden bar is scaled to zero, which happens in a step after the creature has left, hence
    // the step before these checks.
    EXPECT_EQ(follower->transform().localScale(), Vector3::Zero());
}

TEST_F(CreatureTest, StateDumpShowsSpeciesStateHealthAndTarget) {
    PlayerController& player = Player({10, 0.5f, 0}, false);
    EnemyActions& wolf = PlacedCreature({0, 0, 0}, {.name = "Wolf"});
    wolf.canAttack = true;
    wolf.Provoke(player);
    // 100 - 25 leaves 75. The wolf survives the hit, so it must still be running at its target
    // when the state is written.
    wolf.ApplyDamage(25);
    nlohmann::json out;
    StateWriters::Write(wolf, out);
    EXPECT_EQ(out["species"], "Wolf");
    EXPECT_EQ(out["state"], "run");
    EXPECT_EQ(out["health"], 75);
    EXPECT_EQ(out["target"], "Player");
    wolf.BecomeSafe();
    // Starts from an empty object, so values left from the first dump cannot satisfy the checks on
    // the second.
    out = nlohmann::json();
    StateWriters::Write(wolf, out);
    EXPECT_EQ(out["state"], "idle");
    EXPECT_TRUE(out["target"].is_null());
}

}  // namespace
}  // namespace fp::test
