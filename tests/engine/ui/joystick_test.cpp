/*
 * Checks a movement stick from the finger to its events: the touch offset becomes a raw axis, the
 * axis is shaped into a value, and start, move and end callbacks report that value into three
 * vectors. The area's half size is 100 pixels, so an offset divided by 100 gives the raw axis.
 * Further tests cover the spring back after release, the highlight fade, and drags driven or ended
 * from code. Input is scripted first and takes effect in the next stepped frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/MovementJoystick.h"

namespace fp::test {
namespace {

// A 200x200 handling area centred on (200, 200), with a handle and a highlight.
class Joystick : public UiFixture {
protected:
    Joystick() {
        Entity& area = Panel("Stick", {100, 100, 200, 200});
        stick = &area.AddComponent<MovementJoystick>();
        Entity& knob = CreateUiEntity(scene, "Handle", &area);
        knob.GetComponent<RectTransform>()->sizeDelta = {60, 60};
        handle = knob.GetComponent<RectTransform>();
        stick->SetHandle(handle);
        highlight = &Panel("Glow", {0, 0, 200, 200}, &area).AddComponent<Image>();
        highlight->raycastTarget = false;
        stick->SetHighlight(highlight);
        stick->onMoveStart.Add([this](Vector2 v) { starts.push_back(v); });
        stick->onMove.Add([this](Vector2 v) { moves.push_back(v); });
        stick->onMoveEnd.Add([this](Vector2 v) { ends.push_back(v); });
    }
    // The logs go before the scene, whose teardown ends a drag still held.
    ~Joystick() override {
        stick->onMoveStart.Clear();
        stick->onMove.Clear();
        stick->onMoveEnd.Clear();
    }
    // Presses at the centre in one frame and moves by the offset in the next. Finger 0 stays down,
    // so the caller has to send the TouchUp before dragging again.
    void Drag(Vector2 offset) {
        script.TouchDown(0, kCentre);
        scene.Step(1);
        script.TouchMove(0, kCentre + offset);
        scene.Step(1);
    }
    static constexpr Vector2 kCentre{200, 200};

    MovementJoystick* stick = nullptr;
    RectTransform* handle = nullptr;
    Image* highlight = nullptr;
    std::vector<Vector2> starts, moves, ends;
};

TEST_F(Joystick, MoveIsRaisedEveryLateTickWhileHeldEvenWithoutMovement) {
    script.TouchDown(0, kCentre + Vector2(0, 60));
    scene.Step(1);
    ASSERT_EQ(starts.size(), 1u);
    // The press alone deflects the stick, because the axis is measured from the area's centre and
    // not from where the finger landed: 60 / 100 = 0.6.
    EXPECT_EQ(starts[0], Vector2(0, 0.6f));
    scene.Step(4);  // the finger rests
    script.TouchMove(0, kCentre + Vector2(30, 0));
    scene.Step(1);
    // One move for the press frame, four for the resting frames and one for the moved finger make
    // six. Index 4 is therefore the last resting frame and index 5 the new position.
    ASSERT_EQ(moves.size(), 6u);
    EXPECT_EQ(moves[4], Vector2(0, 0.6f));
    EXPECT_EQ(moves[5], Vector2(0.3f, 0));
    EXPECT_EQ(handle->anchoredPosition, Vector2(30, 0));  // raw axis times half the area

    script.TouchUp(0, kCentre + Vector2(30, 0));
    scene.Step(3);
    // The end event carries the last held value, not the zero the stick springs back to.
    EXPECT_EQ(ends, std::vector<Vector2>{Vector2(0.3f, 0)});
    EXPECT_EQ(moves.size(), 6u);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(Joystick, SpringBackTakesAFullDeflectionToZeroWithoutEvents) {
    Drag({500, 0});  // out past the rim
    EXPECT_NEAR(stick->rawAxis().Magnitude(), 1, 1e-5f);
    script.TouchUp(0, kCentre + Vector2(500, 0));
    scene.Step(1);
    const std::size_t movesAtRelease = moves.size();
    const float firstStep = stick->rawAxis().x;
    EXPECT_LT(firstStep, 1.0f);
    // The frame that sees the release already takes the first spring step. At 60 frames a second
    // that leaves 1 - 25/60, about 0.583.
    EXPECT_NEAR(firstStep, 1.0f - 25.0f / 60.0f, 1e-4f);  // raw -= raw * dt * 25

    scene.Advance(1.0f);
    EXPECT_EQ(stick->rawAxis(), Vector2::Zero());
    EXPECT_EQ(stick->value(), Vector2::Zero());
    EXPECT_EQ(handle->anchoredPosition, Vector2::Zero());
    EXPECT_EQ(moves.size(), movesAtRelease);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);

    // A long frame must not fling the handle through the centre.
    Drag({100, 0});
    script.TouchUp(0, kCentre + Vector2(100, 0));
    // With a frame of 0.3 s the plain formula would give 1 - 0.3 * 25 = -6.5, so the step has to
    // be limited for the axis to stay at or above zero.
    scene.Step(1, 0.3f);
    EXPECT_GE(stick->rawAxis().x, 0);
}

struct ValueCase {
    Vector2 offset;  // from the centre, in pixels; the area's half size is 100
    bool squareCurve;
    Vector2 expected;
};

TEST_F(Joystick, DeadZoneAndOutputCurveShapeTheValue) {
    // The offset (5, 5) has length 0.071, under the dead zone's edge at 0.1. Beyond the edge the
    // length is not rescaled: 50 pixels give 0.5. With the square curve, (30, 40) has length 0.5,
    // which becomes 0.25 along (0.6, 0.8), hence (0.15, 0.2).
    const ValueCase cases[] = {
        {{5, 5}, false, {0, 0}},           // inside the dead zone
        {{10, 0}, false, {0, 0}},          // on its edge: still zero
        {{50, 0}, false, {0.5f, 0}},       // identity curve
        {{0, -80}, false, {0, -0.8f}},
        {{50, 0}, true, {0.25f, 0}},       // the curve maps the length, the direction stays
        {{0, 300}, true, {0, 1}},          // clamped to length 1 first
        {{30, 40}, true, {0.15f, 0.2f}},
    };
    for (const ValueCase& c : cases) {
        if (c.squareCurve) {
            stick->outputCurve = [](float length) { return length * length; };
        } else {
            stick->outputCurve = nullptr;
        }
        Drag(c.offset);
        EXPECT_EQ(stick->value(), c.expected) << c.offset.x << "," << c.offset.y;
        // The move event must carry the shaped value, not the raw axis.
        EXPECT_EQ(moves.back(), c.expected);
        script.TouchUp(0, kCentre + c.offset);
        // The spring is still running after this one frame, but the next Drag sets the axis anew
        // from the finger, so nothing carries over into the next case.
        scene.Step(1);
    }
}

TEST_F(Joystick, ASecondFingerCannotTakeAHeldStick) {
    script.TouchDown(0, kCentre + Vector2(50, 0));
    scene.Step(1);
    // The second finger lands on the opposite side, so a stick that followed it would read -0.5.
    // Lifting it must not end the first finger's drag either.
    script.TouchDown(1, kCentre + Vector2(-50, 0));
    scene.Step(1);
    script.TouchUp(1, kCentre + Vector2(-50, 0));
    scene.Step(1);
    EXPECT_TRUE(stick->isDragging());
    EXPECT_EQ(stick->rawAxis(), Vector2(0.5f, 0));
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(ends.empty());
}

TEST_F(Joystick, HighlightFadesInWhileHeldAndOutAfter) {
    EXPECT_EQ(highlight->color.a, 0);
    // A press at the exact centre gives no deflection, yet the highlight lights up: the fade
    // follows the hold, not the axis. Half way after 0.1 s means a full fade of about 0.2 s, which
    // the later waits exceed.
    script.TouchDown(0, kCentre);
    scene.Advance(0.1f);
    EXPECT_NEAR(highlight->color.a, 0.5f, 0.02f);
    scene.Advance(0.2f);
    EXPECT_EQ(highlight->color.a, 1);
    script.TouchUp(0, kCentre);
    scene.Advance(0.25f);
    EXPECT_EQ(highlight->color.a, 0);
}

TEST_F(Joystick, ExternalAxisPushesLikeAFinger) {
    stick->SetExternalAxis({0, 1});
    scene.Step(2);
    // Setting the same axis again must not start a second drag; the two frames before it account
    // for the two moves.
    stick->SetExternalAxis({0, 1});
    EXPECT_TRUE(stick->isDragging());
    EXPECT_EQ(starts, std::vector<Vector2>{Vector2(0, 1)});
    EXPECT_EQ(moves.size(), 2u);
    stick->SetExternalAxis(Vector2::Zero());
    // Going back to zero ends the drag inside the call, with no frame stepped, and reports the
    // last value pushed.
    EXPECT_EQ(ends, std::vector<Vector2>{Vector2(0, 1)});
    EXPECT_FALSE(stick->isDragging());
}

TEST_F(Joystick, DisablingWhileHeldEndsTheDrag) {
    script.TouchDown(0, kCentre + Vector2(0, 50));
    scene.Step(1);
    stick->SetEnabled(false);
    EXPECT_EQ(ends.size(), 1u);
    // Disabling skips the spring back: the axis is zero at once, and the end event has already
    // been raised.
    EXPECT_EQ(stick->rawAxis(), Vector2::Zero());
}

}  // namespace
}  // namespace fp::test
