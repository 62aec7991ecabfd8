/*
 * Builds shelters out of plain child entities and raises them log by log, checking how many pieces
 * stand, whether the shelter is active and what gets stored. Init sets the starting state from the
 * stored record: whole if the shelter was finished, otherwise hidden and empty. Each UnlockGroup
 * call then raises up to four more pieces, and the call that raises the last one stores the
 * shelter.
 */
#include <gtest/gtest.h>

#include "game/companions/Shelter.h"
#include "game/gameflow/MyDataController.h"
#include "tests/game/companions/CompanionsFixture.h"

namespace fp::test {
namespace {

class ShelterTest : public CompanionsTest {
protected:
    // A shelter of `pieces` children plus a standing point among them.
    Shelter& Build(int number, int pieces) {
        Entity& root = scene.CreateEntity("Shelter" + std::to_string(number));
        auto& built = root.AddComponent<Shelter>();
        built.shelterNumber = number;
        for (int i = 0; i < pieces; ++i) {
            scene.CreateEntity("Piece" + std::to_string(i), &root.transform());
            // The standing point goes in between the pieces, so counting cannot rely on it being
            // first or last. With fewer than two pieces none is made.
            if (i == 1) {
                Entity& point = scene.CreateEntity("Stand", &root.transform());
                built.standingPointsTransforms.emplace_back(point.transform());
            }
        }
        return built;
    }
};

TEST_F(ShelterTest, EachLogRaisesFourPiecesAndOnlyAFinishedShelterIsStored) {
    struct Case {
        int logs, raised;
        bool stored;
    };
    // Ten pieces in groups of four: 4, 8, then the remaining 2, so the third log completes the
    // shelter.
    for (Case c : {Case{1, 4, false}, Case{2, 8, false}, Case{3, 10, true}}) {
        SCOPED_TRACE(c.logs);
        // Clears the store and the process state together, so no case starts from another's
        // progress.
        store().DeleteAll();
        MyDataController::ResetProcessState();
        Shelter& built = Build(5, 10);
        built.Init();
        EXPECT_FALSE(built.entity().activeSelf());
        EXPECT_EQ(built.RaisedPieces(), 0);
        EXPECT_EQ(built.Pieces().size(), 10u) << "the standing point is no piece";
        for (int i = 0; i < c.logs; ++i) built.UnlockGroup();
        EXPECT_TRUE(built.entity().activeSelf());
        EXPECT_EQ(built.RaisedPieces(), c.raised);
        EXPECT_EQ(built.AreAllGroupsUnlocked(), c.stored);
        EXPECT_EQ(MyDataController::IsShelterUnlocked(5), c.stored);
        EXPECT_TRUE(built.standingPointsTransforms[0]->entity().activeSelf());
        scene.Destroy(built.entity());
        Steps(1);
    }
}

TEST_F(ShelterTest, AStoredShelterStandsWholeAndAnUnfinishedOneStartsEmpty) {
    Shelter& finished = Build(2, 6);
    Shelter& unfinished = Build(3, 6);
    MyDataController::UnlockShelter(2);
    unfinished.Init();
    // Raises four of six pieces. That is not a finished shelter, so nothing is stored and the next
    // Init hides them again.
    unfinished.UnlockGroup();
    // The next game.
    for (Shelter* s : {&finished, &unfinished}) s->Init();
    EXPECT_TRUE(finished.entity().activeSelf());
    EXPECT_EQ(finished.RaisedPieces(), 6);
    EXPECT_FALSE(unfinished.entity().activeSelf());
    EXPECT_EQ(unfinished.RaisedPieces(), 0);
}

TEST_F(ShelterTest, OneLogRaisesEveryShelterOfItsNumberEachWithItsSound) {
    Shelter& a = Build(4, 8);
    Shelter& b = Build(4, 8);
    Shelter& other = Build(6, 8);
    // Replaces the fixture's own shelter, so the sound count below comes from these three: two
    // with number 4, one cue each.
    game->shelters = {Ref<Shelter>(a), Ref<Shelter>(b), Ref<Shelter>(other)};
    for (Shelter* s : {&a, &b, &other}) s->Init();
    game->UnlockShelterGroup(4);
    EXPECT_EQ(a.RaisedPieces(), 4);
    EXPECT_EQ(b.RaisedPieces(), 4);
    EXPECT_EQ(other.RaisedPieces(), 0);
    EXPECT_EQ(sounds->cueCounts["woodBuild"], 2);
}

TEST_F(ShelterTest, AShelterWithoutPiecesCountsAsBuilt) {
    Shelter& empty = Build(7, 0);
    EXPECT_TRUE(empty.AreAllGroupsUnlocked());
}

}  // namespace
}  // namespace fp::test
