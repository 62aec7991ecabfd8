/*
 * Plays through taming and riding in a stepped physics scene. A mushroom inside an animal's
 * trigger area sets it running; it eats, runs on to its standing point in the shelter and is
 * stored as tamed, or gives up and goes idle. The riding tests continue from that stored state: a
 * tamed animal opens the ride question, which stops the clock, and a yes swaps the player's
 * character and rearranges the animals at the shelter. Progress outlives the entities, so tests
 * that loop over cases reset it or order their cases to suit.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "game/companions/Rider.h"
#include "game/companions/TamedAnimal.h"
#include "game/companions/TamedAnimalArea.h"
#include "game/effects/Projectile.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/PlayerInitializor.h"
#include "tests/game/companions/CompanionsFixture.h"

namespace fp::test {
namespace {

class TamingTest : public CompanionsTest {
protected:
    // An animal standing at `at` with an 8-unit taming area and a 3-unit ride area.
    TamedAnimal& Animal(int number, Vector3 at = {0, 0, 0}) {
        Entity& e = Body("Elk", at, {1, 2, 2});
        auto& animal = e.AddComponent<TamedAnimal>();
        animal.number = number;
        Entity& area = scene.CreateEntity("TamingArea", &e.transform());
        area.SetTag("TamedAnimalArea");
        area.AddComponent<SphereCollider>(8.0f).SetIsTrigger(true);
        area.AddComponent<TamedAnimalArea>();
        Entity& ride = scene.CreateEntity("RideArea", &e.transform());
        ride.SetTag("TamedAnimalRideArea");
        ride.AddComponent<SphereCollider>(3.0f).SetIsTrigger(true);
        return animal;
    }

    // A thrown mushroom lying (or about to lie) at `at`.
    Entity& Mushroom(Vector3 at, bool held = false) {
        Entity& e = scene.CreateEntity("Mushroom");
        e.SetTag("TamingMushroom");
        e.transform().SetPosition(at);
        e.AddComponent<BoxCollider>(Vector3(0.3f, 0.3f, 0.3f));
        // A held mushroom is kinematic, so gravity leaves it hanging where it was put.
        e.AddComponent<Rigidbody>().SetIsKinematic(held);
        return e;
    }

    // Dereferences the search result unchecked, so the animal must have been built with the taming
    // area child.
    static TamedAnimalArea& AreaOf(TamedAnimal& animal) {
        return *animal.entity().GetComponentInChildren<TamedAnimalArea>();
    }
};

TEST_F(TamingTest, AMushroomAtRestDrawsTheAnimalWhichEatsAndRunsToItsStandingPoint) {
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        MyDataController::ResetProcessState();
        store().DeleteAll();
        TamedAnimal& animal = Animal(number);
        GoalWatch watch;
        animal.entity().AddComponent<MiniQuest>().OnCompleteMiniQuest.Add(&watch, &GoalWatch::OnComplete);
        // The reference turns false once the entity is destroyed, which is how the test sees that
        // the mushroom was eaten. The mushroom starts 0.15 above the ground (centre 0.3, half
        // height 0.15), so it is still dropping on the first step.
        Ref<Entity> mushroom(Mushroom({0, 0.3f, 6}));
        Steps(1);
        EXPECT_EQ(animal.state(), TamedAnimalState::kIdle);

        bool ate = false;
        // At 0.02 seconds a step, 400 steps allow eight seconds to reach the mushroom.
        for (int i = 0; i < 400 && !ate; ++i) {
            Steps(1);
            ate = animal.state() == TamedAnimalState::kEating;
        }
        ASSERT_TRUE(ate) << "never reached the mushroom";
        // The sound manager lives through both passes, so its count adds up: 1, then 2.
        EXPECT_EQ(sounds->cueCounts["tamingEat"], number == 1 ? 1 : 2);
        // Eating lasts as long as the clip, 1.5 seconds here; the extra tenth carries the test
        // just past its end.
        Seconds((sounds->tamingEatClip ? sounds->tamingEatClip->length() : 0) + 0.1f);
        EXPECT_FALSE(mushroom) << "eaten";
        ASSERT_EQ(animal.state(), TamedAnimalState::kRunning);
        EXPECT_EQ(animal.target(), shelter->standingPointsTransforms[number - 1].Get());

        for (int i = 0; i < 600 && animal.state() != TamedAnimalState::kIdle; ++i) Steps(1);
        EXPECT_EQ(animal.state(), TamedAnimalState::kIdle);
        EXPECT_TRUE(MyDataController::IsTamedAnimalUnlocked(number));
        // 3 - number is the other animal: taming 1 must leave 2 untamed, and the reverse.
        EXPECT_FALSE(MyDataController::IsTamedAnimalUnlocked(3 - number));
        EXPECT_EQ(watch.completed, 1);
        const Vector3 home = shelter->standingPointsTransforms[number - 1]->position();
        // The standing point lies at y = 1 and the animal's origin at its feet, so part of this
        // distance is height.
        EXPECT_LT((animal.transform().position() - home).Magnitude(), 4.0f);
        // The watch is local to this pass, so it is unsubscribed before it goes out of scope.
        animal.GetComponent<MiniQuest>()->OnCompleteMiniQuest.Remove(&watch, &GoalWatch::OnComplete);
        scene.Destroy(animal.entity());
        Steps(1);
    }
}

TEST_F(TamingTest, AMushroomCountsAsRestingBelowItsRestSpeed) {
    struct Case {
        float speed;
        bool runs;
    };
    for (Case c : {Case{0, true}, Case{0.01f, true}, Case{0.5f, false}, Case{3, false}}) {
        SCOPED_TRACE(c.speed);
        TamedAnimal& animal = Animal(1, {50, 0, 0});
        Steps(1);
        // Starts in mid-air at (0, 5, 4) from the animal, about 6.4 units away and so inside the
        // 8-unit area, but falling and therefore not noticed by the ordinary steps.
        Entity& mushroom = Mushroom({50, 5, 4});
        Steps(1);
        mushroom.GetComponent<Rigidbody>()->SetVelocity({c.speed, 0, 0});
        Collider& own = *AreaOf(animal).GetComponent<Collider>();
        // Calls the trigger handler directly, because another physics step would let gravity
        // change the speed just set.
        AreaOf(animal).OnTriggerStay(own, *mushroom.GetComponent<Collider>());
        EXPECT_EQ(animal.state() == TamedAnimalState::kRunning, c.runs);
        EXPECT_EQ(AreaOf(animal).hasSeenTargetFood, c.runs);
        scene.Destroy(animal.entity());
        scene.Destroy(mushroom);
        Steps(1);
    }
}

// A thrown mushroom tumbles on for metres after it comes down: it is noticed where it lands, not
// only once it rests, which may be outside the area.
TEST_F(TamingTest, AThrownMushroomIsNoticedOnceItHasComeDownThoughItStillRolls) {
    struct Case {
        const char* what;
        bool landed;
        bool runs;
    };
    const Case cases[] = {{"still in the air", false, false}, {"come down, rolling", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TamedAnimal& animal = Animal(1, {50, 0, 0});
        Entity& thrower = scene.CreateEntity("Thrower");
        thrower.transform().SetPosition({50, 0, 4});
        Entity& mushroom = Mushroom({50, 1, 4});
        mushroom.transform().SetParent(&thrower.transform());
        auto& thrown = mushroom.AddComponent<Projectile>();
        Steps(1);
        thrown.Throw(thrower.transform(), 0);
        // The airborne case skips this loop and is judged straight after the throw; the other gets
        // up to four seconds to come down.
        for (int i = 0; i < 200 && c.landed && !thrown.hasLanded(); ++i) Steps(1);
        ASSERT_EQ(thrown.hasLanded(), c.landed);
        // The rest-speed test above shows that a mushroom at speed 3 is ignored, so here it can be
        // noticed only because it has landed.
        mushroom.GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
        Collider& own = *AreaOf(animal).GetComponent<Collider>();
        AreaOf(animal).OnTriggerStay(own, *mushroom.GetComponent<Collider>());
        EXPECT_EQ(animal.state() == TamedAnimalState::kRunning, c.runs);
        scene.Destroy(animal.entity());
        scene.Destroy(mushroom);
        scene.Destroy(thrower);
        Steps(1);
    }
}

// A wall square across the way to the standing point, like the hut's back wall to an animal that
// comes from behind it: the animal goes round, whichever side has more wall.
TEST_F(TamingTest, AnAnimalHeldUpOnItsWayHomeGoesRoundAndIsTamed) {
    // The wall is 4 wide. Unshifted, it reaches 2 units to each side of the animal's line; shifted
    // by 1.5, it reaches 3.5 to one side and 0.5 to the other.
    for (float wallShift : {0.0f, 1.5f, -1.5f}) {
        SCOPED_TRACE(wallShift);
        MyDataController::ResetProcessState();
        store().DeleteAll();
        TamedAnimal& animal = Animal(1, {-20, 0, 0});
        Entity& wall = scene.CreateEntity("Wall");
        wall.transform().SetPosition({-20 + wallShift, 1.5f, 12});
        wall.AddComponent<BoxCollider>(Vector3(4, 3, 0.6f));
        Steps(1);
        // Sends the animal home directly, leaving out the mushroom, so that the wall is the one
        // thing being tested.
        animal.PrepareToRun(*shelter->standingPointsTransforms[0]);
        for (int i = 0; i < 20 * 50 && animal.state() != TamedAnimalState::kIdle; ++i) Steps(1);
        // An animal that gives up goes idle as well, so the end of the loop proves nothing; the
        // stored record shows that it arrived.
        EXPECT_TRUE(MyDataController::IsTamedAnimalUnlocked(1));
        scene.Destroy(animal.entity());
        scene.Destroy(wall);
        Steps(1);
    }
}

TEST_F(TamingTest, AnAnimalGivesUpOnAMushroomItCannotReachAndTakesTheNextOne) {
    TamedAnimal& animal = Animal(1);
    animal.giveUpSeconds = 3;
    // At (0, 6, 5) it is about 7.8 units away, just inside the 8-unit area, but it hangs well
    // above the animal's 2-unit body.
    Entity& outOfReach = Mushroom({0, 6, 5}, /*held=*/true);
    Steps(5);
    ASSERT_EQ(animal.state(), TamedAnimalState::kRunning);
    // With the five steps before it this comes to about 2.6 seconds, short of the limit of 3; the
    // next second passes it.
    Seconds(2.5f);
    EXPECT_EQ(animal.state(), TamedAnimalState::kRunning);
    Seconds(1);
    EXPECT_EQ(animal.state(), TamedAnimalState::kIdle);
    EXPECT_EQ(animal.target(), nullptr);
    // The mushroom still hangs there, so without a memory of having failed the animal could set
    // off again.
    Seconds(1);
    EXPECT_EQ(animal.state(), TamedAnimalState::kIdle) << "the lost mushroom is left be";
    scene.Destroy(outOfReach);

    // Placed relative to the animal, which has run some way from where it started.
    Mushroom({animal.transform().position().x + 3, 0.3f, animal.transform().position().z});
    for (int i = 0; i < 300 && animal.state() != TamedAnimalState::kEating; ++i) Steps(1);
    EXPECT_EQ(animal.state(), TamedAnimalState::kEating) << "the area looked out again";
}

TEST_F(TamingTest, AMushroomThatVanishesIsGivenUpAtOnce) {
    TamedAnimal& animal = Animal(1);
    Entity& mushroom = Mushroom({0, 6, 5}, /*held=*/true);
    Steps(5);
    ASSERT_EQ(animal.state(), TamedAnimalState::kRunning);
    scene.Destroy(mushroom);
    Steps(2);
    EXPECT_EQ(animal.state(), TamedAnimalState::kIdle);
    // The flag has to be cleared here, otherwise the area would stay blind to the next mushroom.
    EXPECT_FALSE(AreaOf(animal).hasSeenTargetFood);
}

TEST_F(TamingTest, ATamedAnimalIgnoresMushroomsAndGivesNoHint) {
    // The untamed pass comes first because the unlock is stored and is not cleared between passes.
    for (bool tamed : {false, true}) {
        SCOPED_TRACE(tamed);
        if (tamed) MyDataController::UnlockTamedAnimal(1);
        TamedAnimal& animal = Animal(1);
        Steps(1);
        // The untamed pass leaves the arrow showing, so it is hidden again before each check.
        hud->mushroomArrow->SetActive(false);
        animal.ShowMushroomMessage();
        EXPECT_EQ(hud->mushroomArrow->activeSelf(), !tamed);
        Entity& mushroom = Mushroom({0, 0.3f, 5});
        Steps(20);
        EXPECT_EQ(animal.state() == TamedAnimalState::kRunning, !tamed);
        scene.Destroy(animal.entity());
        scene.Destroy(mushroom);
        Steps(1);
    }
}

TEST_F(TamingTest, GoalsStoredAsMetCompleteThemselvesOnStart) {
    struct Case {
        bool rideGoal, tamed, riding;
        int completions;
    };
    // `rideGoal` selects which stored fact counts. Being tamed completes a taming goal, but a ride
    // goal stays open until riding is stored too.
    const Case cases[] = {
        {false, false, false, 0}, {false, true, false, 1},
        {true, true, false, 0},   {true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rideGoal << c.tamed << c.riding);
        store().DeleteAll();
        MyDataController::ResetProcessState();
        if (c.tamed) MyDataController::UnlockTamedAnimal(2);
        if (c.riding) MyDataController::UnlockTamedAnimalRiding(2);
        TamedAnimal& animal = Animal(2, {80, 0, 0});
        // The goal kind and the watch are set before the first step, since the goal may complete
        // as soon as the animal starts.
        animal.rideGoal = c.rideGoal;
        GoalWatch watch;
        animal.entity().AddComponent<MiniQuest>().OnCompleteMiniQuest.Add(&watch, &GoalWatch::OnComplete);
        Steps(3);
        EXPECT_EQ(watch.completed, c.completions);
        animal.GetComponent<MiniQuest>()->OnCompleteMiniQuest.Remove(&watch, &GoalWatch::OnComplete);
        scene.Destroy(animal.entity());
        Steps(1);
    }
}

class RidingTest : public TamingTest {
protected:
    RidingTest() {
        Entity& p = scene.CreateEntity("Player");
        p.SetTag("Player");
        initializor = &p.AddComponent<PlayerInitializor>();
        // The order matters: animal 1 takes the first entry and animal 3 the third.
        game->tamedCharacters = {{"ElkRider", nullptr}, {"RhinoRider", nullptr}, {"EagleRider", nullptr}};
        for (int n = 1; n <= 3; ++n) {
            // The lambda captures `n` by value, because it runs long after the loop variable is
            // gone.
            game->tamedAnimalTemplates.push_back(
                {"Tamed" + std::to_string(n), [n](Entity& e) { e.AddComponent<TamedAnimal>().number = n; }});
        }
    }
    PlayerInitializor* initializor = nullptr;
};

TEST_F(RidingTest, AnUntamedAnimalOffersNoRide) {
    TamedAnimal& animal = Animal(1);
    Steps(1);
    animal.AskForRide();
    EXPECT_FALSE(popup->entity().activeSelf());
}

TEST_F(RidingTest, RidingTheQuestAnimalStoresRidingAndLeavesTheAnimalToItsQuest) {
    MyDataController::UnlockTamedAnimal(1);
    MyDataController::UnlockTamedAnimalRiding(2);
    // Animals whose riding is unlocked are the ones placed at the shelter: 2 is, while 1 is tamed
    // but not yet ridden.
    game->SetupTamedAnimals();
    TamedAnimal& animal = Animal(1, {0, 0, 60});
    animal.rideGoal = true;
    Ref<TamedAnimal> questAnimal(animal);
    GoalWatch watch;
    animal.entity().AddComponent<MiniQuest>().OnCompleteMiniQuest.Add(&watch, &GoalWatch::OnComplete);
    Steps(1);

    animal.AskForRide();
    ASSERT_TRUE(popup->entity().activeSelf());
    EXPECT_EQ(scene.time().timeScale(), 0);
    // Switched off by hand, so that the later check shows the yes answer switching the game back
    // on.
    game->SetIsGameActive(false);
    popup->OnYesPressed();
    Steps(1);

    EXPECT_EQ(scene.time().timeScale(), 1);
    EXPECT_TRUE(game->IsGameActive());
    EXPECT_FALSE(popup->entity().activeSelf());
    EXPECT_TRUE(MyDataController::IsTamedAnimalRidingUnlocked(1));
    EXPECT_EQ(watch.completed, 1);
    EXPECT_EQ(sounds->cueCounts["animalMount"], 1);
    EXPECT_EQ(initializor->characterName, "ElkRider");
    EXPECT_TRUE(questAnimal) << "the quest's animal stays for its quest";
    std::vector<int> placed;
    for (TamedAnimal* a : scene.FindObjectsOfType<TamedAnimal>()) {
        // The quest's own animal also carries this component and is left out, so the list holds
        // just those standing at the shelter.
        if (a != &animal) placed.push_back(a->number);
    }
    EXPECT_EQ(placed, std::vector<int>{2}) << "animal 1 is ridden; 2 waits at its standing point";
    animal.GetComponent<MiniQuest>()->OnCompleteMiniQuest.Remove(&watch, &GoalWatch::OnComplete);
}

TEST_F(RidingTest, RidingAnAnimalAtTheShelterStoresNothingNewAndRemovesIt) {
    for (int n = 1; n <= 3; ++n) {
        MyDataController::UnlockTamedAnimal(n);
        // Animal 2 is tamed but not unlocked for riding, so it must be missing from the shelter at
        // the end and its riding must stay locked.
        if (n != 2) MyDataController::UnlockTamedAnimalRiding(n);
    }
    game->SetupTamedAnimals();
    Steps(1);
    TamedAnimal* three = nullptr;
    // Keeps the last match, so the pointer stays null if animal 3 was never placed.
    for (TamedAnimal* a : scene.FindObjectsOfType<TamedAnimal>()) three = a->number == 3 ? a : three;
    ASSERT_NE(three, nullptr);
    three->AskForRide();
    popup->OnYesPressed();
    Steps(1);
    EXPECT_FALSE(MyDataController::IsTamedAnimalRidingUnlocked(2));
    EXPECT_EQ(initializor->characterName, "EagleRider");
    std::vector<int> standing;
    for (TamedAnimal* a : scene.FindObjectsOfType<TamedAnimal>()) standing.push_back(a->number);
    EXPECT_EQ(standing, std::vector<int>{1});
}

TEST_F(RidingTest, TheRideQuestionRestoresTimeOnlyIfStillStoppedAndForgetsItsAction) {
    int rides = 0;
    popup->Show([&] { ++rides; });
    scene.time().SetTimeScale(0.5f);  // something else took over the clock
    popup->OnNoPressed();
    EXPECT_EQ(scene.time().timeScale(), 0.5f);
    EXPECT_FALSE(popup->entity().activeSelf());
    EXPECT_FALSE(popup->HasAction()) << "hiding forgets the action";
    // The popup is already hidden and its action gone, so this press makes its tap sound and
    // starts no ride.
    popup->OnYesPressed();
    EXPECT_EQ(rides, 0);

    popup->Show([&] { ++rides; });
    popup->OnYesPressed();
    popup->OnYesPressed();
    EXPECT_EQ(rides, 1);
    // One no and three yes presses: each one taps, including the two that had no action left to
    // run.
    EXPECT_EQ(sounds->buttonTapCount, 4);
}

TEST_F(RidingTest, TheRiderIdlesAndFreezesWhenThePlayerDies) {
    Entity& e = scene.CreateEntity("Rider");
    auto& animator = e.AddComponent<Animator>();
    auto& rider = e.AddComponent<Rider>();
    Steps(1);
    // Nothing assigned the animator; after one step the rider has found the one on its own entity.
    EXPECT_EQ(rider.myAnimator.Get(), &animator);
    static_cast<PlayerRider&>(rider).Stop();
    EXPECT_FALSE(animator.enabled());
}

}  // namespace
}  // namespace fp::test
