#include <gtest/gtest.h>

#include <vector>

#include "game/controls/PlayerInputController.h"
#include "game/player/PlayerController.h"
#include "tests/game/camera/CameraRigFixture.h"

namespace fp::test {
namespace {

// A game start as the player assembly and the coordinator wire it: the camera's completion
// raises the hub's OnInitMovement, whose handler attaches the joystick to the animal. The
// handler here stands in for the coordinator and records the moves it would make.
class GameStartTest : public CameraRigFixture {
protected:
    GameStartTest() {
        Platform::Set(PlatformKind::kAndroid);
        hub = &player->AddComponent<PlayerController>();
        hub->OnInitMovement.Add(
            [this] {
                player->AddComponent<PlayerInputController>().Init(
                    GameController::SharedController()->joystick.Get(),
                    [this](Vector2 v) { moves.push_back(v); });
            },
            this);
        AddPath(30);
        rig->Init(player->transform(), *lookAt, 1, [this] { hub->InitMovement(); });
    }
    void StepUntilLive() {
        for (int i = 0; i < 1000 && rig->state() != CameraState::kLiveRotation; ++i) scene.Step(1);
        ASSERT_EQ(rig->state(), CameraState::kLiveRotation);
    }

    PlayerController* hub = nullptr;
    std::vector<Vector2> moves;
};

TEST_F(GameStartTest, DragsDuringTheFlyAroundMoveNothingAndTheStickDrivesOnceItEnds) {
    PressStick({0, 80});
    scene.Step(5);
    LiftStick({0, 80});
    scene.Step(1);
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(controller->IsUsingControl());
    EXPECT_EQ(player->GetComponent<PlayerInputController>(), nullptr);

    StepUntilLive();
    ASSERT_NE(player->GetComponent<PlayerInputController>(), nullptr);
    scene.Step(10);  // the stick has sprung back
    PressStick({0, 80});
    scene.Step(2);
    EXPECT_EQ(moves, (std::vector<Vector2>(3, Vector2(0, 0.8f * 12))));
    EXPECT_TRUE(controller->IsUsingControl());
}

TEST_F(GameStartTest, AFingerHeldThroughTheEndOfTheFlightSteersAndStillHoldsTheCamera) {
    PressStick({40, 0});
    scene.Step(1);
    StepUntilLive();
    EXPECT_TRUE(moves.empty());
    scene.Step(1);
    EXPECT_EQ(moves, std::vector<Vector2>{Vector2(0.4f * 40, 0)});
    EXPECT_TRUE(controller->IsUsingControl());

    const Vector3 pose = camera->transform().localPosition();
    MoveStick({60, 0});
    scene.Step(1);
    EXPECT_EQ(camera->transform().localPosition(), pose);  // steering, not orbiting

    LiftStick({60, 0});
    scene.Step(1);
    EXPECT_EQ(moves.back(), Vector2::Zero());
    EXPECT_FALSE(controller->IsUsingControl());
}

}  // namespace
}  // namespace fp::test
