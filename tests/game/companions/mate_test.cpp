/*
 * Follows a mate from being found in its quest, through its drop to the ground, to running after
 * the player. The tests call the mate directly, then step the physics scene and read its state,
 * position and the sound cue counts. Following needs an earlier activation with the player's
 * transform; after that, a trigger volume carried by the player decides when the mate stops and
 * when it sets off again.
 */
#include "game/companions/Mate.h"

#include <gtest/gtest.h>

#include "game/gameflow/MyDataController.h"
#include "game/quests/MateQuest.h"
#include "tests/game/companions/CompanionsFixture.h"

namespace fp::test {
namespace {

class MateTest : public CompanionsTest {
protected:
    MateTest() {
        Entity& world = scene.CreateEntity("World");
        // The player sits under a world entity, so a mate that leaves its quest can be recognised
        // by sharing that parent.
        Entity& p = scene.CreateEntity("Player", &world.transform());
        p.SetTag("Player");
        p.transform().SetPosition({0, 0, 30});
        player = &p.transform();
    }

    Mate& MakeMate(Vector3 at, Transform* parent = nullptr) {
        Entity& e = scene.CreateEntity("Mate", parent);
        e.SetTag("Mate");
        e.transform().SetPosition(at);
        // The box centre is raised by half its height, which puts the mate's origin at its feet: y
        // = 0 means standing on the ground.
        e.AddComponent<BoxCollider>(Vector3(1, 1, 2), Vector3(0, 0.5f, 0));
        e.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::kFreezeRotation);
        return e.AddComponent<Mate>();
    }

    Transform* player = nullptr;
};

TEST_F(MateTest, TheQuestMateIsFoundOnceAndLeavesItsQuest) {
    Entity& quest = scene.CreateEntity("Quest");
    Mate& mate = MakeMate({0, 0, 0}, &quest.transform());
    GoalWatch watch;
    mate.entity().AddComponent<MiniQuest>().OnCompleteMiniQuest.Add(&watch, &GoalWatch::OnComplete);
    mate.entity().AddComponent<MateQuest>();
    Steps(1);
    EXPECT_EQ(mate.state(), MateState::kIdle);
    EXPECT_EQ(watch.completed, 0);

    EXPECT_TRUE(mate.MateFound(*player));
    EXPECT_TRUE(MyDataController::IsMateFound());
    EXPECT_EQ(watch.completed, 1);
    EXPECT_EQ(mate.transform().parent(), player->parent()) << "out of the quest, so it outlives it";
    EXPECT_FALSE(mate.MateFound(*player));
    // 1.9 and then 2.1 seconds after the meeting straddle the reply's delay of about two seconds.
    Seconds(1.9f);
    EXPECT_EQ(sounds->cueCounts["mateReply"], 0);
    Seconds(0.2f);
    EXPECT_EQ(sounds->cueCounts["mateFound"], 1);
    EXPECT_EQ(sounds->cueCounts["mateReply"], 1);
    EXPECT_EQ(watch.completed, 1);
}

TEST_F(MateTest, TheDropLandsOnTheGroundBelowNotOnTheMatesOwnBody) {
    Mate& mate = MakeMate({5, 4, 0});
    mate.Activate(*player);
    EXPECT_NEAR(mate.transform().position().y, 0, 1e-3f);
    EXPECT_NEAR(mate.transform().position().x, 5, 1e-3f);
    // A second Setup does not drop again.
    mate.transform().SetPosition({5, 3, 0});
    mate.Setup(true);
    EXPECT_NEAR(mate.transform().position().y, 3, 1e-3f);
}

TEST_F(MateTest, ADropOverNothingLeavesTheMateWhereItWasCreated) {
    // The ground slab is 400 wide and ends at x = 200, so nothing lies below this point.
    Mate& mate = MakeMate({1000, 4, 0});
    mate.Activate(*player);
    EXPECT_EQ(mate.transform().position(), Vector3(1000, 4, 0));
}

TEST_F(MateTest, ItRunsToThePlayerAndStopsInsideTheStopVolume) {
    Entity& stop = scene.CreateEntity("MateTrigger", player);
    stop.SetTag("MateTrigger");
    // As a child of the player the volume moves along with it.
    stop.AddComponent<SphereCollider>(4.0f).SetIsTrigger(true);
    stop.AddComponent<Rigidbody>().SetIsKinematic(true);
    Mate& mate = MakeMate({10, 0, 0});
    Steps(1);
    EXPECT_EQ(mate.state(), MateState::kIdle);
    mate.Follow();
    EXPECT_EQ(mate.state(), MateState::kIdle) << "no player to follow yet";

    mate.Activate(*player);
    EXPECT_EQ(mate.state(), MateState::kFollowing);
    const float start = (mate.transform().position() - player->position()).Magnitude();
    Seconds(8);
    const float end = (mate.transform().position() - player->position()).Magnitude();
    EXPECT_LT(end, start);
    EXPECT_EQ(mate.state(), MateState::kIdle);
    // The volume's radius of 4 plus the mate's half length of 1 gives 5, which leaves a little
    // room for running on.
    EXPECT_LT(end, 6.0f);

    // The player walks off: the mate leaves the volume and runs after it.
    player->SetPosition({0, 0, 80});
    Steps(3);
    EXPECT_EQ(mate.state(), MateState::kFollowing);
}

}  // namespace
}  // namespace fp::test
