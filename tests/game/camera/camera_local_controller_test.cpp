/*
 * Drives a camera rig frame by frame and checks where the camera stands and looks after each tick.
 * The first group starts a fly-around, with or without a path, and steps until the rig reports
 * completion and hands over to live rotation. The second group begins in live rotation and feeds
 * scripted touches or mouse moves, then watches the camera orbit the look-at point and ease back.
 * Scripted input takes effect at the next scene step, so the order of script calls and steps is
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "game/controls/PlayerInputController.h"
#include "tests/game/camera/CameraRigFixture.h"

namespace fp::test {
namespace {

using CameraFlyAroundTest = CameraRigFixture;

TEST_F(CameraFlyAroundTest, InitHangsTheCameraOnTheAnimalAndLeavesThePathInTheWorld) {
    AddPath(10);
    StartFlyAround(1.5f);
    // Captured right after the start, so that the later comparison can show whether the path moved
    // while the camera travelled.
    const std::vector<Vector3> points = path->WorldPoints();
    EXPECT_EQ(camera->transform().parent(), &player->transform());
    EXPECT_EQ(path->transform().parent(), &world->transform());
    EXPECT_EQ(path->transform().localScale(), Vector3(1, 1, 1.5f));
    EXPECT_FLOAT_EQ(follower->speed, 15);
    EXPECT_TRUE(follower->IsMoving());
    EXPECT_EQ(camera->transform().position(), points.front());
    EXPECT_EQ(rig->state(), CameraState::kInitialRotation);
    // The far point lies beyond the animal, 12 * 1.5 from the camera's start.
    EXPECT_NEAR(Vector3::Distance(points.front(), points[2]), std::sqrt(1 + 18.0f * 18.0f), 1e-4f);
    scene.Step(20);
    EXPECT_EQ(path->WorldPoints(), points);  // stays put while the camera travels
}

TEST_F(CameraFlyAroundTest, FliesThePathLookingAtTheAnimalThenSnapsBehindItOnTheFirstRestingTick) {
    AddPath();
    StartFlyAround();
    const Vector3 lastPoint = path->WorldPoints().back();
    // -1 means the follower has not yet been seen at rest; the first resting frame replaces it and
    // later frames leave it alone.
    int stoppedAtFrame = -1;
    int frame = 0;
    for (; completions == 0 && frame < 1000; ++frame) {
        scene.Step(1);
        // Leaves before the aim check, because on the completing tick the camera has already
        // snapped to its play pose. The break also skips the increment, so `frame` keeps the index
        // of the completing tick.
        if (completions > 0) break;
        const Vector3 toTarget = (lookAt->position() - camera->transform().position()).Normalized();
        ASSERT_EQ(camera->transform().forward(), toTarget) << "frame " << frame;
        if (stoppedAtFrame < 0 && !follower->IsMoving()) {
            stoppedAtFrame = frame;
            EXPECT_EQ(camera->transform().position(), lastPoint);
        }
    }
    ASSERT_EQ(completions, 1);
    EXPECT_GT(frame, 60);  // it really travelled
    // The tick on which the follower stops still shows the camera on the last path point; the snap
    // comes one tick later. A stop seen at frame 200 means completion at frame 201.
    EXPECT_EQ(frame, stoppedAtFrame + 1);
    EXPECT_EQ(rig->state(), CameraState::kLiveRotation);
    EXPECT_FALSE(follower->IsMoving());
    EXPECT_EQ(camera->transform().localPosition(), kStartingPos);
    EXPECT_LT(Quaternion::Angle(camera->transform().localRotation(), Quaternion::Euler(kStartingAngles)), 1e-3f);

    scene.Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(camera->transform().localPosition(), kStartingPos);  // follows as the animal's child
}

TEST_F(CameraFlyAroundTest, WithoutAPathTheFlightEndsOnTheSecondTickWithoutALogLine) {
    // A follower that has no path must end the flight just as a missing follower does. The same
    // camera serves both passes, which is why the bare case goes first.
    for (bool withFollower : {false, true}) {
        if (withFollower) camera->AddComponent<PathFollower>();
        completions = 0;
        LogCapture log;
        StartFlyAround();
        // Mirrored in front of the animal, facing it.
        EXPECT_EQ(camera->transform().localPosition(), Vector3(0, 3, 6));
        EXPECT_LT(Quaternion::Angle(camera->transform().localRotation(), Quaternion::Euler(15, -180, 0)), 1e-3f);
        scene.Step(1);
        EXPECT_EQ(completions, 0) << withFollower;
        scene.Step(1);
        EXPECT_EQ(completions, 1) << withFollower;
        EXPECT_TRUE(log.Lines().empty()) << withFollower;
    }
}

// --- Play: orbit and revert --------------------------------------------------------------------

class CameraOrbitTest : public CameraRigFixture {
protected:
    // A free spot of the screen, away from the joystick.
    static constexpr Vector2 kFree{900, 400};

    // Presses and steps once so that the touch is registered, then queues the move without
    // stepping. The caller must step once more for the swipe to act. Finger 1 starts 100 pixels
    // from finger 0, so their touches don't coincide.
    void SwipeFinger(int finger, float dx) {
        script.TouchDown(finger, kFree + Vector2(0, 100.0f * static_cast<float>(finger)));
        scene.Step(1);
        script.TouchMove(finger, kFree + Vector2(dx, 100.0f * static_cast<float>(finger)));
    }
    // Expected position after an orbit: the offset from the look-at point is rotated and added
    // back, so the distance to that point stays the same.
    Vector3 Orbited(Vector3 from, Vector3 axis, float degrees) const {
        const Vector3 pivot = lookAt->position();
        return pivot + Quaternion::AngleAxis(degrees, axis) * (from - pivot);
    }
};

TEST_F(CameraOrbitTest, AFingerAndTheMouseOrbitInOppositeSensesAroundTheLookAtPoint) {
    struct Case {
        PlatformKind platform;
        bool inverted;
        Vector3 axis;
    };
    // Not inverted, a finger turns the camera about Down and the mouse about Up; the inversion
    // flag swaps the axis for either device.
    const Case cases[] = {
        {PlatformKind::kAndroid, false, Vector3::Down()},
        {PlatformKind::kIPhone, true, Vector3::Up()},
        {PlatformKind::kDesktop, false, Vector3::Up()},
        {PlatformKind::kDesktop, true, Vector3::Down()},
    };
    // The speed scales both devices alike: a mouse axis of 1 gives 1 * 20 * 1.5 = 30 degrees, the
    // same angle as the ten-pixel swipe.
    rig->speed = 1.5f;
    StartLive();
    for (const Case& c : cases) {
        Platform::Set(c.platform);
        rig->isRotationInverted = c.inverted;
        // The previous case leaves the camera only partly reverted, so each case begins from the
        // play position again.
        camera->transform().SetLocalPosition(kStartingPos);
        const Vector3 before = camera->transform().position();
        if (Platform::IsMobile()) {
            SwipeFinger(0, 10);  // 10 pixels: 10 * 0.1 * 20 * 1.5 = 30 degrees
        } else {
            // Parks the pointer and lets a frame pass, so that the next move is measured from a
            // known place.
            script.MouseMove({500, 500});
            scene.Step(1);
            script.MouseDown(0).MouseMove({510, 500});  // "Mouse X" = 1
        }
        scene.Step(1);
        EXPECT_EQ(camera->transform().position(), Orbited(before, c.axis, 30))
            << Platform::Name(c.platform) << " inverted " << c.inverted;
        EXPECT_TRUE(rig->isReverting());

        // Letting go eases it back.
        const float orbited = DistanceToPlayPosition();
        if (Platform::IsMobile()) {
            script.TouchUp(0, kFree + Vector2(10, 0));
        } else {
            script.MouseUp(0);
        }
        scene.Step(3);
        EXPECT_LT(DistanceToPlayPosition(), orbited) << Platform::Name(c.platform);
    }
}

TEST_F(CameraOrbitTest, RevertEasesByThreeTimesTheFrameTimeAndStopsWithinFiveCentimetres) {
    StartLive();
    rig->RotateCamera(4, 0, true);  // 80 degrees round
    const Vector3 orbited = camera->transform().localPosition();
    scene.Step(1);
    // With 60 frames a second the blend is 3/60 = 0.05: a tick closes a twentieth of the remaining
    // gap. The steps keep shrinking, hence the need for a stopping distance.
    EXPECT_EQ(camera->transform().localPosition(), Vector3::Lerp(orbited, kStartingPos, 3.0f / 60.0f));

    float lastDistance = DistanceToPlayPosition();
    for (int frame = 0; rig->isReverting() && frame < 1000; ++frame) {
        // Taken before the step, so after the loop it holds the distance ahead of the final tick.
        // Together with the distance afterwards it shows that the revert ended on the first tick
        // that came under 0.05.
        lastDistance = DistanceToPlayPosition();
        scene.Step(1);
    }
    ASSERT_FALSE(rig->isReverting());
    EXPECT_GE(lastDistance, 0.05f);
    EXPECT_LT(DistanceToPlayPosition(), 0.05f);
    const float angle =
        Quaternion::Angle(camera->transform().localRotation(), Quaternion::Euler(kStartingAngles));
    EXPECT_GT(angle, 0.01f);  // close to the play rotation, not exactly on it
    EXPECT_LT(angle, 1.0f);

    const Vector3 rested = camera->transform().localPosition();
    scene.Step(10);
    EXPECT_EQ(camera->transform().localPosition(), rested);
}

TEST_F(CameraOrbitTest, AFingerOnTheJoystickBlocksOrbitAndRevertUntilItLifts) {
    Platform::Set(PlatformKind::kAndroid);
    StartLive();
    player->AddComponent<PlayerInputController>().Init(joystick, [](Vector2) {});
    // Turns the camera 2 * 20 = 40 degrees away, so that a revert running while the stick is held
    // would show up as movement.
    rig->RotateCamera(2, 0, true);
    const Vector3 orbited = camera->transform().localPosition();

    PressStick({0, 50});
    scene.Step(1);
    ASSERT_TRUE(controller->IsUsingControl());
    // The repeated 40 is a finger holding still: with no movement to orbit by, the camera must
    // still not revert.
    for (float dx : {20.0f, 40.0f, 40.0f}) {  // dragging, then resting
        MoveStick({dx, 50});
        scene.Step(1);
        EXPECT_EQ(camera->transform().localPosition(), orbited) << dx;
    }
    LiftStick({40, 50});
    scene.Step(1);  // the lifting finger is still counted this frame
    EXPECT_FALSE(controller->IsUsingControl());
    scene.Step(1);
    EXPECT_LT(DistanceToPlayPosition(), Vector3::Distance(orbited, kStartingPos));
}

TEST_F(CameraOrbitTest, TwoFingersNeverOrbitButLetItRevert) {
    Platform::Set(PlatformKind::kAndroid);
    StartLive();
    rig->RotateCamera(2, 0, true);
    script.TouchDown(0, kFree).TouchDown(1, kFree + Vector2(0, 100));
    scene.Step(1);
    // Read after the press has been stepped, so any easing during that frame is already included.
    const Vector3 before = camera->transform().localPosition();
    script.TouchMove(0, kFree + Vector2(30, 0)).TouchMove(1, kFree + Vector2(30, 100));
    scene.Step(1);
    // Exactly one blend step towards the play position, so the 30-pixel slide added no rotation.
    EXPECT_EQ(camera->transform().localPosition(), Vector3::Lerp(before, kStartingPos, 3.0f / 60.0f));
}

TEST_F(CameraOrbitTest, AGameThatIsPausedOrInactiveRevertsButNeverOrbits) {
    Platform::Set(PlatformKind::kAndroid);
    StartLive();
    for (float timeScale : {0.0f, 1.0f}) {
        controller->SetIsGameActive(false);
        // At scale 0 the easing must still progress, so it cannot depend on scaled frame time.
        scene.time().SetTimeScale(timeScale);
        // At the play position a revert has nothing to move, so any change after the swipe would
        // be an orbit.
        camera->transform().SetLocalPosition(kStartingPos);
        const Vector3 before = camera->transform().position();
        SwipeFinger(0, 25);
        scene.Step(1);
        EXPECT_EQ(camera->transform().position(), before) << timeScale;

        rig->RotateCamera(2, 0, true);  // as if orbited just before the pause
        const float orbited = DistanceToPlayPosition();
        script.TouchUp(0, kFree + Vector2(25, 0));
        scene.Step(3);
        EXPECT_LT(DistanceToPlayPosition(), orbited) << timeScale;
        // About 300 ticks at a twentieth each leave almost nothing of the gap, far below the
        // stopping distance.
        scene.Advance(5);
        EXPECT_FALSE(rig->isReverting()) << timeScale;
    }
}

}  // namespace
}  // namespace fp::test
