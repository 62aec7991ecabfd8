#include <gtest/gtest.h>

#include "content/World.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerActions.h"

namespace fp::content {
namespace {

// The real island and the real wolf: what a player does in the first seconds of a game.
class PlayTest : public ::testing::Test {
protected:
    PlayTest() {
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(1);
        GameController::SharedController()->StartGame();
        scene.Advance(12);  // the opening flight is over; the joystick drives the animal
        player = scene.FindWithTag("Player");
        actions = player->GetComponent<PlayerActions>();
    }
    ~PlayTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
    Scene scene;
    Entity* player = nullptr;
    PlayerActions* actions = nullptr;
};

TEST_F(PlayTest, AJumpWhileRunningOverTheHillsStaysAJumpUntilItLands) {
    ASSERT_NE(actions, nullptr);
    for (int frame = 0; frame < 90; ++frame) {
        actions->Move({0, 5});
        scene.Step(1);
    }
    ASSERT_EQ(actions->myState, PlayerState::kRun);
    actions->Jump();
    ASSERT_EQ(actions->myState, PlayerState::kJump);
    const float start = player->transform().position().y;
    int framesInJump = 0;
    while (actions->myState == PlayerState::kJump && framesInJump < 240) {
        scene.Step(1);
        ++framesInJump;
    }
    EXPECT_GT(framesInJump, 15) << "a jump lasts well beyond a few frames";
    EXPECT_LT(framesInJump, 240) << "and it lands";
    EXPECT_NE(player->transform().position().y, start);
}

}  // namespace
}  // namespace fp::content
