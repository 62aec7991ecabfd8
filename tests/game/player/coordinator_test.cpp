// The player's coordinator: the hub's commands reach the state machine, health and damage are
// counted, world objects are recognised by tag, lava hurts every physics step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "game/player/PlayerPrey.h"
#include "game/player/PlayerSounds.h"
#include "game/player/PlayerWorldObjects.h"
#include "tests/game/player/PlayerFixture.h"

namespace fp::test {
namespace {

// A creature as the player's attacks and meals see it.
class FakePrey : public Component, public PlayerPrey {
public:
    // Only records the amount; the prey has no health and never dies, so a test sees every hit.
    void ApplyDamage(int damage) override { damages.push_back(damage); }
    void Eaten() override { ++eatenCount; }
    std::vector<int> damages;
    int eatenCount = 0;
};

// Any world object the player can meet, writing down the calls it gets.
class CallRecorder : public Component,
                     public PlayerFood,
                     public PlayerPickup,
                     public PlayerMagicItem,
                     public PlayerBonfire,
                     public PlayerLog,
                     public PlayerTameable,
                     public PlayerMate {
public:
    void Eaten() override { calls.emplace_back("Eaten"); }
    void PickUp() override { calls.emplace_back("PickUp"); }
    void Collect() override { calls.emplace_back("Collect"); }
    void LightUp() override { calls.emplace_back("LightUp"); }
    void Touch() override { calls.emplace_back("Touch"); }
    void ShowMushroomMessage() override { calls.emplace_back("ShowMushroomMessage"); }
    void AskForRide() override { calls.emplace_back("AskForRide"); }
    // Answers true on the first call and false afterwards, which lets one recorder play both a new
    // mate and one already found.
    bool MateFound(Transform& player) override {
        calls.emplace_back("MateFound");
        const bool first = !found;
        found = true;
        foundBy = &player;
        return first;
    }
    // The argument becomes part of the recorded text, so comparing the list checks the value along
    // with the call.
    void Setup(bool canRaycast) override { calls.emplace_back(canRaycast ? "Setup(true)" : "Setup(false)"); }
    void FollowPlayer(Transform& player) override {
        calls.emplace_back("FollowPlayer");
        following = &player;
    }
    std::vector<std::string> calls;
    bool found = false;
    Transform* foundBy = nullptr;
    Transform* following = nullptr;
};

// The player's sound player, writing down what it is asked to play.
class SoundRecorder : public Component, public PlayerSounds {
public:
    // Kept apart from the calls, so the sound lists in the tests do not begin with an Init entry.
    void Init(float volume) override { volumes.push_back(volume); }
    // Hands out the recorder's own event, so a test can see through Empty() whether the
    // coordinator is subscribed.
    Event<void()>& OnPlayRandomSound() override { return randomSound; }
    void PlayJumpSound() override { calls.emplace_back("PlayJumpSound"); }
    void PlayDeathSound() override { calls.emplace_back("PlayDeathSound"); }
    void PlayAttackSound() override { calls.emplace_back("PlayAttackSound"); }
    void PlayInvincibilitySound() override { calls.emplace_back("PlayInvincibilitySound"); }
    void PlayFootStepSound() override { calls.emplace_back("PlayFootStepSound"); }
    void PlayFootStepBeforeSound() override { calls.emplace_back("PlayFootStepBeforeSound"); }
    void PlayEatSound() override { calls.emplace_back("PlayEatSound"); }
    void StopEatSound() override { calls.emplace_back("StopEatSound"); }
    void PlayDrinkSound() override { calls.emplace_back("PlayDrinkSound"); }
    void StopDrinkSound() override { calls.emplace_back("StopDrinkSound"); }
    void PlaySwimSound() override { calls.emplace_back("PlaySwimSound"); }
    void StopSwimSound() override { calls.emplace_back("StopSwimSound"); }
    void PlayRunSound() override { calls.emplace_back("PlayRunSound"); }
    void StopRunSound() override { calls.emplace_back("StopRunSound"); }
    std::vector<std::string> calls;
    std::vector<float> volumes;
    Event<void()> randomSound;
};

// Puts a coordinator on the shared fixture's player and records what the hub reports to the
// outside. Most tests call the coordinator's trigger and contact methods or raise events directly,
// without waiting for physics, so what they check does not depend on movement. Start is a separate
// call because a test may need another spawn point or setup.
class CoordinatorTest : public PlayerFixture {
protected:
    // Takes health before damage, while StartCoordinator takes damage before health; the two are
    // swapped in the call below.
    void Start(int health = 260, int damage = 55) {
        rig = SpawnPlayer(OnFlatGround());
        smoke = &AddSmokeEffect(rig);
        // Added before the coordinator starts, so that the coordinator finds a sound player on the
        // entity.
        sounds = &rig.player->AddComponent<SoundRecorder>();
        coordinator = &StartCoordinator(rig, damage, health);
        // The hub listeners are added after the start, so anything raised during Init is not
        // recorded.
        rig.hub->OnUpdateHealth.Add([this](int damage) { hudDamages.push_back(damage); });
        rig.hub->OnShowEatButton.Add([this](bool show) { eatButton.push_back(show); });
    }

    // A trigger zone with a tag; a creature zone carries the prey.
    Collider& Zone(const char* tag, Entity* parent = nullptr) {
        Entity& zone = scene.CreateEntity(tag, parent ? &parent->transform() : nullptr);
        zone.SetTag(tag);
        // Far from the player at the origin, so physics reports no overlap of its own and the only
        // enters and exits are those the test makes.
        zone.transform().SetPosition({30, 0, 30});
        auto& box = zone.AddComponent<BoxCollider>(Vector3{1, 1, 1});
        box.SetIsTrigger(true);
        return box;
    }

    PlayerRig rig;
    Entity* smoke = nullptr;
    PlayerLocalController* coordinator = nullptr;
    SoundRecorder* sounds = nullptr;
    std::vector<int> hudDamages;
    std::vector<bool> eatButton;
};

TEST_F(CoordinatorTest, InitAddsTheStateMachineAndKeepsTheCounts) {
    // Two different values, so health and damage stored the wrong way round would fail the checks.
    Start(517, 109);
    // An ASSERT and not an EXPECT, because the lines below dereference this pointer.
    ASSERT_NE(rig.actions, nullptr);
    EXPECT_EQ(coordinator->playerActions.Get(), rig.actions);
    EXPECT_EQ(rig.actions->myState, PlayerState::kIdle);
    EXPECT_EQ(coordinator->myHealth, 517);
    EXPECT_EQ(coordinator->damageValue, 109);
    rig.hub->Init(1, 1, false);  // reaches nobody a second time
    EXPECT_EQ(coordinator->myHealth, 517);
    EXPECT_EQ(rig.player->GetComponents<PlayerActions>().size(), 1u);
}

TEST_F(CoordinatorTest, ThreeHitsOfAHundredKillOnTheThird) {
    Start(260);
    struct Hit {
        int health;
        bool killed;
    };
    // 260 goes to 160, then to 60; the third hit would give -40, but health stops at 0 and that
    // hit alone reports a kill.
    for (Hit expected : {Hit{160, false}, Hit{60, false}, Hit{0, true}}) {
        EXPECT_EQ(rig.hub->ApplyDamage(100), expected.killed);
        EXPECT_EQ(coordinator->myHealth, expected.health);
    }
    // The listeners get the full damage of each hit, so the last entry is 100 although only 60
    // health was left.
    EXPECT_THAT(hudDamages, ::testing::ElementsAre(100, 100, 100));
}

TEST_F(CoordinatorTest, DamageWhileInvincibleRaisesNothing) {
    Start(260);
    rig.actions->isInvincible = true;
    // 300 is more than the whole health, so a hit that got through would show up as a kill as well
    // as in the counts.
    EXPECT_FALSE(rig.hub->ApplyDamage(300));
    EXPECT_EQ(coordinator->myHealth, 260);
    EXPECT_TRUE(hudDamages.empty());
}

TEST_F(CoordinatorTest, AKillRewardRefillPassesTheStartingHealth) {
    Start(260);
    // 260 * 0.3 is 78, which brings health to 338: the starting value is no upper limit.
    rig.hub->IncreaseHealth(260 * 0.3f);
    EXPECT_EQ(coordinator->myHealth, 338);
    rig.hub->IncreaseHealth(0.9f);  // truncated toward zero
    EXPECT_EQ(coordinator->myHealth, 338);
}

TEST_F(CoordinatorTest, LavaCostsOnePerPhysicsStepAndSmokesUntilTheContactEnds) {
    // Does the work of Start by hand, because the player must stand on the slab, whose top is at y
    // = 1. No sound player is added here.
    rig = SpawnPlayer({0, 1.02f, 0});
    smoke = &AddSmokeEffect(rig);
    Entity& slab = scene.CreateEntity("Slab");
    slab.transform().SetPosition({0, 0.5f, 0});
    slab.AddComponent<BoxCollider>(Vector3{6, 1, 6});
    coordinator = &StartCoordinator(rig, 55, 260);
    rig.hub->OnUpdateHealth.Add([this](int damage) { hudDamages.push_back(damage); });
    // The contact has to exist before the tag changes; an untagged slab costs nothing, as the next
    // check confirms.
    Settle();
    ASSERT_TRUE(hudDamages.empty());

    slab.SetTag("Lava");  // the player already stands on it: every step from now is in lava
    scene.Step(50, 0.02f);
    // 50 steps at one point each: 260 - 50 = 210.
    EXPECT_EQ(coordinator->myHealth, 210);
    EXPECT_EQ(hudDamages.size(), 50u);
    EXPECT_THAT(hudDamages, ::testing::Each(1));
    EXPECT_TRUE(smoke->activeSelf());

    // Three steps are 0.06 seconds, in which the player falls only a few centimetres from y = 20,
    // so it cannot reach the slab again. The unchanged health below shows that no step after the
    // move did damage.
    rig.player->transform().SetPosition({0, 20, 0});
    scene.Step(3, 0.02f);
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_EQ(coordinator->myHealth, 210);
}

TEST_F(CoordinatorTest, ACreatureWinsOverAFoodItemAndOnlyTheZoneLeftIsForgotten) {
    // Each row says which zones are entered, which is left, and how often each meal should be
    // eaten by one EatEnd.
    struct Case {
        const char* name;
        bool enterCreature, enterFood;
        const char* leave;  // the zone left before eating, or null
        int creatureEaten, foodEaten;
    };
    const Case cases[] = {
        {"creature then food", true, true, nullptr, 1, 0},
        {"food only", false, true, nullptr, 0, 1},
        {"creature only", true, false, nullptr, 1, 0},
        {"leave the food zone", true, true, "EatingItem", 1, 0},
        {"leave the creature zone", true, true, "EatEnemy", 0, 1},
        {"leave the only zone", true, false, "EatEnemy", 0, 0},
    };
    Start();
    for (const Case& c : cases) {
        Collider& creatureZone = Zone("EatEnemy");
        auto& prey = creatureZone.entity().AddComponent<FakePrey>();
        Collider& foodZone = Zone("EatingItem");
        auto& food = foodZone.entity().AddComponent<CallRecorder>();
        // The button history is shared by the cases, so it is emptied here for front() and back()
        // to speak of the current case only.
        eatButton.clear();

        if (c.enterCreature) coordinator->OnTriggerEnter(*rig.capsule, creatureZone);
        if (c.enterFood) coordinator->OnTriggerEnter(*rig.capsule, foodZone);
        // When both zones were entered, leaving one keeps the other on offer and the button stays;
        // leaving the only zone hides it.
        const bool oneLeft = c.enterCreature && c.enterFood;
        if (c.leave) {
            coordinator->OnTriggerExit(*rig.capsule, std::string(c.leave) == "EatEnemy" ? creatureZone : foodZone);
            EXPECT_EQ(eatButton.back(), oneLeft) << c.name;
        }
        // One call eats at most one meal. After entering both zones it takes the creature; with
        // the creature zone left it takes the food; with no zone left it eats nothing.
        rig.hub->EatEnd(true);

        EXPECT_EQ(prey.eatenCount, c.creatureEaten) << c.name;
        EXPECT_EQ(static_cast<int>(food.calls.size()), c.foodEaten) << c.name;
        EXPECT_FALSE(coordinator->enemyToEat) << c.name;
        // A creature meal leaves the food for the next one, and the button for it.
        const bool foodLeft = c.enterCreature && c.enterFood && !c.leave;
        EXPECT_EQ(static_cast<bool>(coordinator->itemToEat), foodLeft) << c.name;
        // The first report is the one made on entering, so it is true even in the case where the
        // only zone is left again.
        EXPECT_EQ(eatButton.front(), c.enterCreature || c.enterFood) << c.name;
        EXPECT_EQ(eatButton.back(), foodLeft) << c.name;
        scene.Destroy(creatureZone.entity());
        scene.Destroy(foodZone.entity());
        // The step lets the destruction take effect, so food left over from this case is not on
        // offer in the next one.
        scene.Step(1);
    }
}

TEST_F(CoordinatorTest, TwoKillsInReachAreEatenOneAfterTheOtherWhateverIsLeft) {
    Start();
    Collider& first = Zone("EatEnemy");
    auto& firstPrey = first.entity().AddComponent<FakePrey>();
    Collider& second = Zone("EatEnemy");
    auto& secondPrey = second.entity().AddComponent<FakePrey>();
    coordinator->OnTriggerEnter(*rig.capsule, first);
    // Both zones are now in reach and neither has been left; the coordinator has to remember the
    // first one while offering the second.
    coordinator->OnTriggerEnter(*rig.capsule, second);

    rig.hub->EatEnd(true);  // the latest zone first
    EXPECT_EQ(secondPrey.eatenCount, 1);
    EXPECT_EQ(eatButton.back(), true);
    // The eaten carcass is re-tagged before it leaves: its exit must not hide the other meal.
    second.entity().SetTag("Untagged");
    coordinator->OnTriggerExit(*rig.capsule, second);
    EXPECT_EQ(eatButton.back(), true);
    // With the second carcass gone, the target falls back to the creature entered first.
    EXPECT_EQ(coordinator->enemyToEat.Get(), &first.entity());

    // A zone that goes away without an exit counts no longer.
    Collider& third = Zone("EatingItem");
    third.entity().AddComponent<CallRecorder>();
    coordinator->OnTriggerEnter(*rig.capsule, third);
    scene.Destroy(third.entity());
    scene.Step(1);
    // The creature was the last living zone, so the button must go out. If the destroyed food zone
    // still counted, it would stay on.
    coordinator->OnTriggerExit(*rig.capsule, first);
    EXPECT_EQ(eatButton.back(), false);
    EXPECT_FALSE(coordinator->enemyToEat);
    EXPECT_FALSE(coordinator->itemToEat);
    // The first creature still exists but is out of reach, so this call must not eat it.
    rig.hub->EatEnd(true);
    EXPECT_EQ(firstPrey.eatenCount, 0);
}

TEST_F(CoordinatorTest, TriggerEntersAreDispatchedByTag) {
    // The calls are those expected on the entity that should react: the zone itself, or its parent
    // when onParent is set.
    struct Case {
        const char* tag;
        bool onParent;  // the tamed animal owns its areas
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"Weapon", false, {"PickUp"}},
        {"Collectable", false, {"PickUp"}},
        {"TamedAnimalArea", true, {"ShowMushroomMessage"}},
        {"TamedAnimalRideArea", true, {"AskForRide"}},
        {"CollectableMagicItem", false, {"Collect"}},
        {"Bonfire", false, {"LightUp"}},
        {"Untagged", false, {}},
    };
    Start();
    for (const Case& c : cases) {
        Entity& owner = scene.CreateEntity("Owner");
        // Both the owner and the zone carry a recorder, so a call that lands on the wrong one of
        // the two is noticed.
        auto& ownerCalls = owner.AddComponent<CallRecorder>();
        Collider& zone = Zone(c.tag, &owner);
        auto& zoneCalls = zone.entity().AddComponent<CallRecorder>();
        // The volumes the player carries for the creatures are not its body: nothing happens.
        coordinator->OnTriggerEnter(*rig.provokeTrigger, zone);
        EXPECT_TRUE(zoneCalls.calls.empty() && ownerCalls.calls.empty()) << c.tag;
        coordinator->OnTriggerEnter(*rig.capsule, zone);
        EXPECT_EQ(c.onParent ? ownerCalls.calls : zoneCalls.calls, c.calls) << c.tag;
        EXPECT_TRUE((c.onParent ? zoneCalls.calls : ownerCalls.calls).empty()) << c.tag;
        scene.Destroy(owner);
    }
    // None of these tags is a meal, so the eat button was never reported, not even as hidden.
    EXPECT_TRUE(eatButton.empty());
}

TEST_F(CoordinatorTest, ContactsAreDispatchedByTag) {
    Start();
    struct Case {
        const char* tag;
        std::vector<std::string> calls;
    };
    // A bonfire reacts to a trigger enter, as the test above shows, but not to a solid contact.
    const Case cases[] = {{"Log", {"Touch"}}, {"Bonfire", {}}, {"Untagged", {}}};
    for (const Case& c : cases) {
        Entity& other = scene.CreateEntity(c.tag);
        other.SetTag(c.tag);
        auto& calls = other.AddComponent<CallRecorder>();
        // Only the entity is filled in, since that is what the dispatch by tag needs.
        Contact contact;
        contact.entity = other;
        coordinator->OnContactEnter(contact);
        EXPECT_EQ(calls.calls, c.calls) << c.tag;
    }
}

TEST_F(CoordinatorTest, SpellHitsDamageOnlyTheCreaturesInOrder) {
    Start();
    Entity& first = scene.CreateEntity("Wolf");
    auto& firstCollider = first.AddComponent<BoxCollider>();
    auto& firstPrey = first.AddComponent<FakePrey>();
    Entity& rock = scene.CreateEntity("Rock");
    auto& rockCollider = rock.AddComponent<BoxCollider>();
    Entity& second = scene.CreateEntity("Deer");
    auto& secondCollider = second.AddComponent<BoxCollider>();
    auto& secondPrey = second.AddComponent<FakePrey>();

    // The rock has no prey component and the last entry is null. Both are skipped without ending
    // the loop: the deer comes after the rock and is still hit.
    rig.actions->OnApplyMagicDamage({&firstCollider, &rockCollider, &secondCollider, nullptr}, 65);
    EXPECT_THAT(firstPrey.damages, ::testing::ElementsAre(65));
    EXPECT_THAT(secondPrey.damages, ::testing::ElementsAre(65));
}

TEST_F(CoordinatorTest, FootstepsOnWaterAreSilent) {
    Start();
    // The flag says whether the step was on water. With true, neither the step nor the sound
    // before it is played.
    rig.actions->OnWalkStep(true);
    rig.actions->OnRunBeforeStep(true);
    EXPECT_TRUE(sounds->calls.empty());
    // Walking and running steps share one sound; the call before a step has its own, and the jump
    // event carries no water flag.
    rig.actions->OnWalkStep(false);
    rig.actions->OnRunStep(false);
    rig.actions->OnWalkBeforeStep(false);
    rig.actions->OnPlayJumpSound();
    EXPECT_THAT(sounds->calls, ::testing::ElementsAre("PlayFootStepSound", "PlayFootStepSound",
                                                      "PlayFootStepBeforeSound", "PlayJumpSound"));
}

TEST_F(CoordinatorTest, TheSoundPlayerIsStartedOnceAndHearsEveryForwardedEvent) {
    Start();
    EXPECT_THAT(sounds->volumes, ::testing::ElementsAre(1.0f));  // no game controller: full volume
    EXPECT_EQ(coordinator->soundPlayer(), sounds);
    PlayerActions& a = *rig.actions;
    // The events are raised in the order of the expected names below, so two sounds wired the
    // wrong way round would fail the comparison.
    for (Event<void()>* event :
         {&a.OnPlayDeathSound, &a.OnPlayAttackSound, &a.OnPlayInvincibilitySound, &a.OnPlayEatSound,
          &a.OnStopEatSound, &a.OnPlayDrinkSound, &a.OnStopDrinkSound, &a.OnPlaySwimSound, &a.OnStopSwimSound,
          &a.OnPlayRunSound, &a.OnStopRunSound}) {
        event->Invoke();
    }
    EXPECT_THAT(sounds->calls,
                ::testing::ElementsAre("PlayDeathSound", "PlayAttackSound", "PlayInvincibilitySound", "PlayEatSound",
                                       "StopEatSound", "PlayDrinkSound", "StopDrinkSound", "PlaySwimSound",
                                       "StopSwimSound", "PlayRunSound", "StopRunSound"));
    // The coordinator has subscribed to the sound player's own event as well, so the link runs
    // both ways.
    EXPECT_FALSE(sounds->randomSound.Empty());

    // Gone sound player: the events reach nobody and nothing breaks.
    scene.Destroy(*sounds);
    scene.Step(1);
    // The recorder is gone, so its list can no longer be read; what counts is that the call
    // returns and that soundPlayer() gives null afterwards.
    a.OnPlayJumpSound();
    EXPECT_EQ(coordinator->soundPlayer(), nullptr);
}

TEST_F(CoordinatorTest, TheMateFollowsOnlyWhenFoundTheFirstTime) {
    Start();
    Entity& mate = scene.CreateEntity("Mate");
    mate.SetTag("Mate");
    auto& calls = mate.AddComponent<CallRecorder>();
    Contact contact;
    contact.entity = mate;
    coordinator->OnContactEnter(contact);
    // MateFound returned true, so Setup and FollowPlayer come after it, in this order.
    EXPECT_THAT(calls.calls, ::testing::ElementsAre("MateFound", "Setup(true)", "FollowPlayer"));
    EXPECT_EQ(calls.foundBy, &rig.player->transform());
    EXPECT_EQ(calls.following, &rig.player->transform());
    // The second contact gets false from MateFound, which adds one more entry and starts no second
    // follow.
    coordinator->OnContactEnter(contact);
    EXPECT_THAT(calls.calls, ::testing::ElementsAre("MateFound", "Setup(true)", "FollowPlayer", "MateFound"));
}

TEST_F(CoordinatorTest, PortMovesThePlayerWhenItCompletes) {
    Start();
    const Vector3 destination{5, 0.02f, -8};
    rig.hub->Port(destination);
    scene.Advance(0.5f);
    // After half a second the player has not yet arrived; the move happens later, within 1.1
    // seconds of the call.
    EXPECT_NE(coordinator->portPos, rig.player->transform().position());
    scene.Advance(0.6f);
    // The tolerance leaves room for the body to drop from y = 0.02 to the ground after it arrives.
    EXPECT_LT((rig.player->transform().position() - destination).Magnitude(), 0.1f);
}

TEST_F(CoordinatorTest, DestroyedCoordinatorLeavesNoHandlersBehind) {
    Start();
    // The state machine is a component of its own and outlives the coordinator, so its events can
    // still be inspected below.
    PlayerActions* actions = rig.actions;
    scene.Destroy(*coordinator);
    scene.Step(1);
    // With no coordinator to count health, the hub has no one to report a kill and returns false.
    EXPECT_FALSE(rig.hub->ApplyDamage(10));
    EXPECT_TRUE(rig.hub->OnAttack.Empty());
    EXPECT_TRUE(rig.hub->OnDrinkEnd.Empty());
    EXPECT_TRUE(actions->OnPlayJumpSound.Empty());
    EXPECT_TRUE(actions->OnWalkStep.Empty());
    EXPECT_TRUE(actions->OnApplyMagicDamage.Empty());
    // This is a single slot and not an event list, so it is tested as a bool.
    EXPECT_FALSE(actions->OnShowDrinkButton);
    // The sound player is still alive here; a handler left in its event would call into a
    // destroyed coordinator.
    EXPECT_TRUE(sounds->randomSound.Empty());
}

}  // namespace
}  // namespace fp::test
