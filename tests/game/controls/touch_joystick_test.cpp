/*
 * Drives a touch stick with scripted fingers, or a mouse on desktop, and checks its measured size,
 * clamping, output shaping, angles and release. A press marks the knob as dragged, and each later
 * tick turns the finger's distance from the knob's rest point into a raw axis, a shaped axis and a
 * knob position. Input and stick sizes are in screen pixels while the knob is placed in layout
 * units, so the fixture's scale of two runs through the expected values. The rest point is known
 * only after the first scene step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/controls/TouchJoystick.h"

namespace fp::test {
namespace {

// A canvas at two pixels per layout unit with a 100x100 background whose centre is the screen
// point (300, 300): 200 pixels across, so the knob's radius is 100 pixels.
class TouchJoystickTest : public ::testing::Test {
protected:
    static constexpr Vector2 kCentre{300, 300};
    static constexpr float kRadius = 100;

    TouchJoystickTest() {
        // The platform is process-wide and selects touch input here; the destructor puts desktop
        // back so that later tests don't inherit it.
        Platform::Set(PlatformKind::kAndroid);
        InputSystem::Of(scene).SetSource(&script);
        UiEventSystem::Of(scene);
        Entity& root = CreateUiEntity(scene, "Canvas");
        auto& canvas = root.AddComponent<Canvas>();
        canvas.scaleMode = Canvas::ScaleMode::kConstantPixelSize;
        canvas.constantScaleFactor = 2;
        canvas.SetPixelSize({1280, 720});

        Entity& backEntity = CreateUiEntity(scene, "Back", &root);
        auto* backRect = backEntity.GetComponent<RectTransform>();
        backRect->SetAnchors(Vector2::Zero(), Vector2::Zero());
        backRect->pivot = Vector2::Zero();
        // The lower left corner lies at 100 units times 2, pixel (200, 200); half of the 200-pixel
        // width further on is kCentre, (300, 300).
        backRect->anchoredPosition = {100, 100};
        backRect->sizeDelta = {100, 100};
        backEntity.AddComponent<Image>();
        Entity& thumbEntity = CreateUiEntity(scene, "Thumb", &backEntity);
        thumbRect = thumbEntity.GetComponent<RectTransform>();
        thumbRect->sizeDelta = {20, 20};
        thumbRect->anchoredPosition = {1, 2};  // authored slightly off centre: its rest point
        // With the knob left out of the pointer hit test, a press on it reaches the background,
        // which carries the stick.
        thumbEntity.AddComponent<Image>().raycastTarget = false;

        stick = &backEntity.AddComponent<TouchJoystick>();
        stick->back = backRect;
        stick->thumb = thumbRect;
        // The stick measures itself as it starts, so back and thumb must be set before this step
        // and the rest point read after it. The knob's (1, 2) units become (2, 4) pixels, giving
        // (302, 304).
        scene.Step(1);
        restPoint = Vector2(stick->thumbStartPoisition.x, stick->thumbStartPoisition.y);
    }
    ~TouchJoystickTest() override { Platform::Set(PlatformKind::kDesktop); }

    // A finger pressed on the stick and held at `offset` pixels from the knob's rest point.
    void Hold(Vector2 offset) {
        // The finger goes down on the rest point because a press at the offset itself could miss
        // the background: {300, 400} would land at (602, 704), outside its 200 to 400 range.
        // Moving in a second frame lets the drag continue past the edge.
        script.TouchDown(0, restPoint);
        scene.Step(1);
        script.TouchMove(0, restPoint + offset);
        scene.Step(1);
    }

    ScriptedInput script;
    Scene scene;
    TouchJoystick* stick = nullptr;
    RectTransform* thumbRect = nullptr;
    Vector2 restPoint;
};

TEST_F(TouchJoystickTest, MeasuresTheBackgroundInScreenPixels) {
    EXPECT_EQ(stick->size, Vector2(200, 200));
    EXPECT_FLOAT_EQ(stick->radius, kRadius);
    EXPECT_EQ(restPoint, kCentre + Vector2(2, 4));
    EXPECT_FALSE(stick->thumbDrag);
}

TEST_F(TouchJoystickTest, ClampKeepsPointsWithinTheRadiusAndPutsOthersOnTheCircle) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    const Vector3 centre{10, 20, 0};
    // The third point is (12, 16) from the centre, length 20; scaled to 5 that is (3, 4), hence
    // (13, 24). The first two have x and y offsets of length 5, and their z of 7 doesn't count
    // towards the distance, or they would be clamped as well.
    const Case cases[] = {
        {{13, 24, 7}, {13, 24, 7}},    // inside: untouched, z included
        {{10, 25, 7}, {10, 25, 7}},    // exactly one radius away: not clamped
        {{22, 36, 7}, {13, 24, 0}},    // beyond: on the circle towards it, z dropped
        {{10, 10, 0}, {10, 15, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stick->ClampThumbPosition(c.input, centre, 5), c.expected)
            << c.input.x << "," << c.input.y;
    }
}

TEST_F(TouchJoystickTest, OutputLengthIsShapedAndKeepsTheDirection) {
    struct Case {
        ForceType type;
        float deflection;
        float length;
    };
    // At half deflection Linear keeps 0.5, Cubic gives 0.5 * 0.5 = 0.25, and Exp gives (e^0.5 - 1)
    // / (e - 1), about 0.3775. The three curves meet at 1 for full deflection.
    const Case cases[] = {
        {ForceType::Linear, 0.5f, 0.5f}, {ForceType::Cubic, 0.5f, 0.25f}, {ForceType::Exp, 0.5f, 0.3775f},
        {ForceType::Linear, 1, 1},       {ForceType::Cubic, 1, 1},        {ForceType::Exp, 1, 1},
    };
    // (0.6, -0.8): both components are non-zero and differ, so shaping x and y separately instead
    // of the length would show up below.
    const Vector2 direction = Vector2(3, -4).Normalized();
    for (const Case& c : cases) {
        stick->forceType = c.type;
        Hold(direction * (c.deflection * kRadius));
        EXPECT_NEAR(stick->RawAxis().Magnitude(), c.deflection, 1e-4f);
        EXPECT_NEAR(stick->GetForce(), c.length, 1e-4f) << static_cast<int>(c.type) << " " << c.deflection;
        EXPECT_NEAR(stick->Axis().x, direction.x * c.length, 1e-4f);
        EXPECT_NEAR(stick->Axis().y, direction.y * c.length, 1e-4f);
        // Lifting the finger and stepping lets the next case begin with a fresh press from the
        // rest point.
        script.TouchUp(0, restPoint);
        scene.Step(2);
    }
}

TEST_F(TouchJoystickTest, AnglesRunFromStraightUpTowardsTheRight) {
    EXPECT_EQ(stick->GetAngleRad(), 0);  // centred
    struct Case {
        Vector2 offset;
        float angle;
    };
    // The angle is atan2(x, y), with the arguments swapped from the usual order: (50, 0) gives pi
    // / 2 and (-50, 0) gives -pi / 2, while straight down reads as +pi.
    const Case cases[] = {
        {{0, 50}, 0}, {{50, 0}, math::kPi / 2}, {{0, -50}, math::kPi}, {{-50, 0}, -math::kPi / 2},
    };
    for (const Case& c : cases) {
        Hold(c.offset);
        EXPECT_NEAR(stick->GetAngleRad(), c.angle, 1e-5f);
        script.TouchUp(0, restPoint);
        scene.Step(2);
    }
}

TEST_F(TouchJoystickTest, AFingerBeyondTheRimPutsTheKnobOnTheCircle) {
    // The offset is 500 pixels long; cut to the radius of 100 it becomes (60, 80), a raw axis of
    // (0.6, 0.8).
    Hold({300, 400});
    EXPECT_NEAR(stick->RawAxis().Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(stick->RawAxis().x, 0.6f, 1e-5f);
    // 100 pixels towards (3, 4) from the rest point, at two pixels per unit.
    EXPECT_EQ(thumbRect->anchoredPosition, Vector2(1 + 30, 2 + 40));
}

TEST_F(TouchJoystickTest, PressingWithoutMovingReadsTheFingerOnTheFirstTick) {
    script.TouchDown(0, restPoint + Vector2(0, 40));
    scene.Step(1);  // the press is routed, the same frame's tick already reads the finger
    EXPECT_TRUE(stick->thumbDrag);
    EXPECT_EQ(stick->RawAxis(), Vector2(0, 0.4f));
}

TEST_F(TouchJoystickTest, ReleasingZeroesEverythingAndRestsTheKnob) {
    Hold({60, 0});
    ASSERT_NE(stick->Axis(), Vector2::Zero());
    script.TouchUp(0, restPoint + Vector2(60, 0));
    scene.Step(1);
    EXPECT_FALSE(stick->thumbDrag);
    EXPECT_EQ(stick->Axis(), Vector2::Zero());
    EXPECT_EQ(stick->RawAxis(), Vector2::Zero());
    EXPECT_EQ(thumbRect->anchoredPosition, Vector2(1, 2));
}

TEST_F(TouchJoystickTest, WidgetTriggersPressAndReleaseLikeThePointer) {
    stick->OnThumbPress();
    script.TouchDown(3, restPoint + Vector2(-100, 0));  // anywhere: the trigger already pressed
    scene.Step(1);
    EXPECT_EQ(stick->RawAxis(), Vector2(-1, 0));
    // The axis must be zero at once, before any tick. The finger is still down, so the step that
    // follows also checks that a released stick doesn't pick it up again.
    stick->OnThumbRelease();
    EXPECT_EQ(stick->Axis(), Vector2::Zero());
    scene.Step(1);
    EXPECT_EQ(stick->RawAxis(), Vector2::Zero());
}

TEST(TouchJoystickDesktop, FollowsTheMouseWithoutATouchScreen) {
    Platform::Set(PlatformKind::kDesktop);
    ScriptedInput script;
    Scene scene;
    InputSystem::Of(scene).SetSource(&script);
    Entity& root = CreateUiEntity(scene, "Canvas");
    root.AddComponent<Canvas>().SetPixelSize({1280, 720});
    Entity& back = CreateUiEntity(scene, "Back", &root);  // 100 x 100 at the screen's centre
    auto& stick = back.AddComponent<TouchJoystick>();
    stick.back = back.GetComponent<RectTransform>();
    stick.thumb = CreateUiEntity(scene, "Thumb", &back).GetComponent<RectTransform>();
    scene.Step(1);

    const Vector2 centre(stick.thumbStartPoisition.x, stick.thumbStartPoisition.y);
    script.MouseMove(centre + Vector2(25, 0));
    // No mouse button is scripted; this call alone starts the drag. The expected 0.5 is 25 pixels
    // over a radius of 50, half of the 100-pixel background at one pixel per unit.
    stick.OnThumbPress();
    scene.Step(1);
    EXPECT_NEAR(stick.Axis().x, 0.5f, 1e-5f);
    EXPECT_NEAR(stick.Axis().y, 0, 1e-5f);
}

}  // namespace
}  // namespace fp::test
