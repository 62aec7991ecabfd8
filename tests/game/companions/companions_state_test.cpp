/*
 * Builds one mate, one tamed animal and one partly raised shelter, then compares the JSON that the
 * state writers produce for each component with the exact expected object, so an added or missing
 * key fails too.
 */
#include <gtest/gtest.h>

#include "engine/inspect/StateWriters.h"
#include "game/companions/Mate.h"
#include "game/companions/Shelter.h"
#include "game/companions/TamedAnimal.h"
#include "game/gameflow/MyDataController.h"
#include "tests/game/companions/CompanionsFixture.h"

namespace fp::test {
namespace {

using CompanionsStateTest = CompanionsTest;

TEST_F(CompanionsStateTest, DumpsShowTheMateTheTamedAnimalsAndHowFarEachShelterStands) {
    // Stored before the animal exists; the dump's "tamed" comes from this record, while riding
    // stays locked.
    MyDataController::UnlockTamedAnimal(2);
    Entity& player = scene.CreateEntity("Player");
    auto& mate = scene.CreateEntity("Mate").AddComponent<Mate>();
    mate.Activate(player.transform());
    auto& animal = scene.CreateEntity("Rhino").AddComponent<TamedAnimal>();
    animal.number = 2;
    shelter->shelterNumber = 9;
    // Five logs join the three standing points as children, yet the dump counts five pieces. One
    // group raises four of them, so the shelter is not yet unlocked.
    for (int i = 0; i < 5; ++i) scene.CreateEntity("Log", &shelter->transform());
    shelter->Init();
    shelter->UnlockGroup();
    Steps(1);

    struct Case {
        Component* component;
        nlohmann::json expected;
    };
    const Case cases[] = {
        {&mate,
         {{"state", "following"}, {"canFollow", true}, {"following", "Player"}, {"found", false}}},
        {&animal,
         {{"number", 2}, {"state", "idle"}, {"target", nullptr}, {"tamed", true},
          {"ridingUnlocked", false}, {"rideGoal", false}}},
        {shelter, {{"shelterNumber", 9}, {"pieces", 5}, {"raised", 4}, {"unlocked", false}}},
    };
    for (const Case& c : cases) {
        nlohmann::json out = nlohmann::json::object();
        StateWriters::Write(*c.component, out);
        EXPECT_EQ(out, c.expected);
    }
}

}  // namespace
}  // namespace fp::test
