/*
 * Checks how joystick drags become the movement vectors handed to a callback, and when the game
 * controller's control flag is held. The fixture subscribes a recorder through Init, then the
 * tests script a finger, step the scene and compare what was recorded. Drag starts, per-tick moves
 * and stops all land in one list, so the number of entries matters as much as their values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/controls/PlayerInputController.h"
#include "tests/game/controls/GameWithJoystickFixture.h"

namespace fp::test {
namespace {

class PlayerInputControllerTest : public GameWithJoystickFixture {
protected:
    PlayerInputControllerTest() {
        player = &scene.CreateEntity("Player");
        input = &player->AddComponent<PlayerInputController>();
        input->Init(joystick, [this](Vector2 v) { moves.push_back(v); });
        scene.Step(1);
    }

    Entity* player = nullptr;
    PlayerInputController* input = nullptr;
    std::vector<Vector2> moves;
};

TEST_F(PlayerInputControllerTest, ADragScalesTheStickAndHoldsTheControlsFlag) {
    PressStick({0, 60});
    scene.Step(1);  // start, then the late tick's move
    // 60 pixels over 100 give a raw 0.6, and the vertical factor 12 makes that 7.2; the sideways
    // drag below gives 0.3 times 40, which is 12.
    EXPECT_EQ(moves, (std::vector<Vector2>{{0, 0.6f * 12}, {0, 0.6f * 12}}));
    EXPECT_TRUE(controller->IsUsingControl());

    MoveStick({30, 0});
    scene.Step(2);
    EXPECT_EQ(moves.back(), Vector2(0.3f * 40, 0));
    // Two entries from the first frame, plus one for each of the two later steps.
    EXPECT_EQ(moves.size(), 4u);
}

TEST_F(PlayerInputControllerTest, EndingADragSendsExactlyOneStopAndReleasesTheFlag) {
    PressStick({50, 90});
    scene.Step(3);
    moves.clear();
    LiftStick({50, 90});
    scene.Step(3);  // the stick springs back silently afterwards
    EXPECT_EQ(moves, std::vector<Vector2>{Vector2::Zero()});
    EXPECT_FALSE(controller->IsUsingControl());
}

TEST_F(PlayerInputControllerTest, AFingerInsideTheDeadZoneIdlesTheAnimalEveryLateTick) {
    PressStick({60, 0});
    scene.Step(1);
    MoveStick({6, 5});  // raw length about 0.08, below 0.1
    moves.clear();
    scene.Step(4);
    EXPECT_EQ(moves, std::vector<Vector2>(4, Vector2::Zero()));
    EXPECT_TRUE(controller->IsUsingControl());
}

TEST_F(PlayerInputControllerTest, ADestroyedControllerNoLongerListens) {
    scene.Destroy(*input);
    scene.Step(1);
    PressStick({0, 80});
    scene.Step(2);
    LiftStick({0, 80});
    scene.Step(1);
    EXPECT_TRUE(moves.empty());
    // A handler left on the joystick would call into the destroyed component, so the subscription
    // itself has to be gone too.
    EXPECT_EQ(joystick->onMove.Count(), 0u);
}

TEST_F(PlayerInputControllerTest, ASecondInitMovesTheSubscriptionInsteadOfDoublingIt) {
    std::vector<Vector2> second;
    input->Init(joystick, [&second](Vector2 v) { second.push_back(v); });
    PressStick({0, 80});
    scene.Step(1);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(second.size(), 2u);  // one start, one move
}

}  // namespace
}  // namespace fp::test
