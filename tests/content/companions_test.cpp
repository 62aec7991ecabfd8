// The companions on the real island: shelters, tamed animals at their standing points, the mate
// in the player's own body, and the ride onto a tamed animal's body.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/World.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "game/companions/Mate.h"
#include "game/companions/Rider.h"
#include "game/companions/Shelter.h"
#include "game/companions/TamedAnimal.h"
#include "game/companions/TamedAnimalArea.h"
#include "content/companions/Companions.h"
#include "engine/anim/Animator.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/PlayerInitializor.h"
#include "game/player/PlayerModelDetails.h"
#include "tests/game/StoreFixture.h"

namespace fp::content {
namespace {

// Only x and z of the argument count. Its y is ignored, so a test can pass a position that may
// float or sink and compare that position's own y with the result.
float Ground(Vector3 at) {
    return IslandWorld::Terrain().HeightAt(at.x, at.z);
}

// A running game whose saved progress already holds the mate, the finished first shelter and three
// tamed animals that may be ridden. The constructor writes the store before it loads the world and
// starts the game, because the tests expect all of these to be in place from the first steps.
class CompanionsOnTheIsland : public test::StoreFixture {
protected:
    CompanionsOnTheIsland() {
        MyDataController::SetMyCurrentCharacter(2);
        MyDataController::SetMyCurrentTatoo(3, 2);
        MyDataController::FoundMate();
        MyDataController::UnlockShelter(1);
        for (int n = 1; n <= 3; ++n) {
            MyDataController::UnlockTamedAnimal(n);
            MyDataController::UnlockTamedAnimalRiding(n);
        }
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(1);
        // The controller is looked up only after the world has been loaded and stepped once. The
        // player is looked up later still, after StartGame and two more steps.
        game = GameController::SharedController();
        game->StartGame();
        scene.Step(2);
        player = scene.FindWithTag("Player");
    }
    // The body runs before the members are destroyed, so the scene is still alive to be unloaded
    // here. The controller is shared across the process, so its state is reset for the next test
    // to begin afresh.
    ~CompanionsOnTheIsland() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }

    Scene scene;
    // Both pointers are borrowed from the loaded world. The fixture never frees them.
    GameController* game = nullptr;
    Entity* player = nullptr;
};

TEST_F(CompanionsOnTheIsland, TheBuiltShelterStandsWholeAndTheOtherWaitsForLogs) {
    ASSERT_EQ(game->shelters.size(), 2u);
    Shelter& home = *game->shelters[0];
    Shelter& forest = *game->shelters[1];
    EXPECT_EQ(home.shelterNumber, 1);
    EXPECT_EQ(forest.shelterNumber, 2);
    // The store unlocked shelter 1 and not shelter 2, so one hut is active with its groups
    // unlocked while the other is inactive with no piece raised.
    EXPECT_TRUE(home.entity().activeSelf());
    EXPECT_TRUE(home.AreAllGroupsUnlocked());
    EXPECT_FALSE(forest.entity().activeSelf());
    EXPECT_EQ(forest.RaisedPieces(), 0);
    // Five logs build it; four leave it unsaved.
    EXPECT_EQ(forest.Pieces().size(), 18u);
    ASSERT_EQ(home.standingPointsTransforms.size(), 3u);
    for (const Ref<Transform>& point : home.standingPointsTransforms) {
        EXPECT_TRUE(point->entity().CompareTag("StandingPoint"));
        EXPECT_TRUE(point->entity().GetComponent<Collider>()->isTrigger());
        EXPECT_NEAR(point->position().y, Ground(point->position()), 0.01f);
    }
    // Each direct child of the hut has to be one of its pieces. Anything else parented there, such
    // as a standing point, would push the child count above the piece count.
    EXPECT_EQ(home.Pieces().size(), static_cast<std::size_t>(home.entity().childCount()));
}

// A store where the first shelter was never finished: its hut is down, its standing points
// are not.
class TamingBeforeTheShelterStands : public test::StoreFixture {
protected:
    // Unlike the fixture above, this one unlocks nothing before loading, so the first hut stays
    // inactive.
    TamingBeforeTheShelterStands() {
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(1);
        GameController::SharedController()->StartGame();
        scene.Step(2);
    }
    ~TamingBeforeTheShelterStands() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
    Scene scene;
};

TEST_F(TamingBeforeTheShelterStands, TheAnimalReachesItsStandingPointAndIsTamed) {
    Shelter& home = *GameController::SharedController()->shelters.at(0);
    ASSERT_FALSE(home.entity().activeInHierarchy());
    Transform& point = *home.standingPointsTransforms.at(0);
    // The hut is inactive while its standing point is active in the hierarchy. This holds only if
    // the point doesn't hang under the hut, and an animal needs an active point to run to.
    ASSERT_TRUE(point.entity().activeInHierarchy());
    Entity& elk = scene.Instantiate(TamedAnimalTemplates()[0]);
    // The offset puts the elk 15 units away on the ground, since 12 and 9 are the legs of a
    // 15-unit triangle. The next line swaps the height for the terrain's own plus 0.1, so the elk
    // starts just above the slope.
    const Vector3 start = point.position() + Vector3{12, 0, 9};
    elk.transform().SetPosition({start.x, Ground(start) + 0.1f, start.z});
    scene.Step(2);
    auto& animal = *elk.GetComponent<TamedAnimal>();
    animal.PrepareToRun(point);
    scene.Advance(10);
    // The test never unlocks animal 1 itself, so the unlock has to come from the run to the
    // standing point.
    EXPECT_TRUE(MyDataController::IsTamedAnimalUnlocked(1));
    EXPECT_EQ(animal.state(), TamedAnimalState::kIdle);
}

TEST_F(CompanionsOnTheIsland, RidingTheEagleCarriesThePlayerOntoItsBodyAndLeavesTheOthersHome) {
    std::vector<int> numbers;
    for (TamedAnimal* animal : scene.FindObjectsOfType<TamedAnimal>()) {
        numbers.push_back(animal->number);
        auto* area = animal->entity().GetComponentInChildren<TamedAnimalArea>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->entity().CompareTag("TamedAnimalArea"));
        // Animal numbers start at 1 and the list of standing points at 0, so animal 3 belongs at
        // index 2.
        const Vector3 home = game->shelters[0]->standingPointsTransforms[animal->number - 1]->position();
        EXPECT_LT((animal->transform().position() - home).Magnitude(), 0.01f);
    }
    // The numbers are sorted so that the comparison doesn't depend on the order in which the scene
    // finds the animals.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

    game->RideTamedAnimal(3);
    scene.Step(2);
    // The player pointer was taken before the ride and is still used here. The ride has to change
    // the body under the same player entity, not replace the entity.
    auto* initializor = player->GetComponent<PlayerInitializor>();
    EXPECT_EQ(initializor->characterName, "EagleRider");
    EXPECT_NE(player->GetComponentInChildren<Rider>(), nullptr) << "a rider sits on the eagle";
    numbers.clear();
    // The ridden eagle must no longer be found as a tamed animal, or number 3 would show up twice
    // over: once under the rider and once at home.
    for (TamedAnimal* animal : scene.FindObjectsOfType<TamedAnimal>()) numbers.push_back(animal->number);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
}

TEST_F(CompanionsOnTheIsland, TheMateWearsThePlayersBodyAndTattooAndRunsToThePlayer) {
    Mate* mate = scene.FindObjectOfType<Mate>();
    ASSERT_NE(mate, nullptr);
    EXPECT_TRUE(mate->entity().CompareTag("Mate"));
    auto* body = mate->entity().GetComponentInChildren<PlayerModelDetails>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->entity().name(), "Sabertooth");
    ASSERT_FALSE(body->myRenderers.empty());
    const auto& passes = body->myRenderers[0]->materials();
    // Materials are drawn as passes over one renderer, so a tattoo needs at least a second entry,
    // and the last one must carry a texture.
    ASSERT_GE(passes.size(), 2u) << "the tattoo is painted over the body";
    EXPECT_NE(passes.back()->mainTexture, nullptr);

    const float start = (mate->transform().position() - player->transform().position()).Magnitude();
    scene.Step(20);
    ASSERT_NE(mate->myAnimator.Get(), nullptr);
    EXPECT_EQ(mate->myAnimator->CurrentStateName(), "Run");
    scene.Advance(6);
    const float end = (mate->transform().position() - player->transform().position()).Magnitude();
    // The gap has to close by more than 10 units over the run, not just shrink. From 40 units
    // away, the mate must end less than 30 from the player.
    EXPECT_LT(end, start - 10) << "from " << start;
    EXPECT_GT(mate->transform().position().y, Ground(mate->transform().position()) - 0.5f);
}

using TameableAnimals = test::StoreFixture;

// This runs in a bare scene without the island, so the animals are judged on their templates and
// animators alone. Each one is destroyed before the next is made.
TEST_F(TameableAnimals, EachIdlesUntilSentSomewhereThenRuns) {
    Scene scene;
    Entity& far = scene.CreateEntity("Far");
    // The target is 500 units off so that no animal can arrive, and go back to idling, within the
    // 30 steps before the check.
    far.transform().SetPosition({0, 0, 500});
    const std::vector<Template> templates = TamedAnimalTemplates();
    ASSERT_EQ(templates.size(), 3u);
    for (std::size_t i = 0; i < templates.size(); ++i) {
        SCOPED_TRACE(templates[i].name);
        Entity& e = scene.Instantiate(templates[i]);
        scene.Step(2);
        auto* animal = e.GetComponent<TamedAnimal>();
        ASSERT_NE(animal, nullptr);
        EXPECT_EQ(animal->number, static_cast<int>(i) + 1);
        ASSERT_NE(animal->myAnimator.Get(), nullptr);
        EXPECT_EQ(animal->myAnimator->CurrentStateName(), "Idle");
        animal->PrepareToRun(far.transform());
        scene.Step(30);
        EXPECT_EQ(animal->myAnimator->CurrentStateName(), "Run");
        scene.Destroy(e);
        scene.Step(1);
    }
}

}  // namespace
}  // namespace fp::content
