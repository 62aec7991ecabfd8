/*
 * Tests the process-wide table of axes and buttons that on-screen controls write and game code
 * reads, together with the component that fills it from a touch stick. Values stay in the table
 * until they are overwritten or reset, so the fixture clears it before and after each test. The
 * last test follows the full path: the stick's axis is copied on physics ticks, cleared when the
 * controller is disabled or enabled, and copied again afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "game/controls/JoystickAndButtonController.h"
#include "game/controls/TouchJoystick.h"
#include "game/controls/VirtualInput.h"

namespace fp::test {
namespace {

using Axis = VirtualInput::Axis;
using Button = VirtualInput::Button;

class VirtualInputTest : public ::testing::Test {
protected:
    VirtualInputTest() { VirtualInput::ResetProcessState(); }
    ~VirtualInputTest() override { VirtualInput::ResetProcessState(); }
};

TEST_F(VirtualInputTest, EveryMemberOfTheEnumerationsIsItsOwnSlot) {
    for (int i = 0; i < VirtualInput::axisCount; ++i) {
        // The values i + 1 are distinct and non-zero, so two axes sharing a slot, or one that was
        // never written, would fail the second pass.
        VirtualInput::SetAxis(static_cast<Axis>(i), static_cast<float>(i + 1));
    }
    for (int i = 0; i < VirtualInput::buttonCount; ++i) {
        VirtualInput::SetButton(static_cast<Button>(i), i % 2 == 0);
    }
    for (int i = 0; i < VirtualInput::axisCount; ++i) {
        EXPECT_EQ(VirtualInput::GetAxis(static_cast<Axis>(i)), static_cast<float>(i + 1));
    }
    for (int i = 0; i < VirtualInput::buttonCount; ++i) {
        EXPECT_EQ(VirtualInput::GetButton(static_cast<Button>(i)), i % 2 == 0);
    }
    // The loop left 4 in LookHorizontal and 3 in LookVertical; the result follows the order of the
    // arguments, not that of the enumeration.
    EXPECT_EQ(VirtualInput::GetAxis(Axis::LookHorizontal, Axis::LookVertical), Vector2(4, 3));
}

TEST_F(VirtualInputTest, RotationIsMeasuredFromStraightUpTowardsTheRight) {
    struct Case {
        float horizontal, vertical, radians;
    };
    // Angles are atan2(horizontal, vertical): (-0.5, 0.5) lies up and to the left, which is -pi /
    // 4. The length has no effect, and a centred stick reads 0.
    const Case cases[] = {
        {0, 0, 0}, {0, 0.2f, 0}, {1, 0, math::kPi / 2}, {0, -1, math::kPi}, {-0.5f, 0.5f, -math::kPi / 4},
    };
    for (const Case& c : cases) {
        VirtualInput::SetAxis(Axis::Horizontal, c.horizontal);
        VirtualInput::SetAxis(Axis::Vertical, c.vertical);
        EXPECT_NEAR(VirtualInput::GetRotation(Axis::Horizontal, Axis::Vertical), c.radians, 1e-6f)
            << c.horizontal << "," << c.vertical;
    }
}

TEST_F(VirtualInputTest, UpdateAxisOverwritesTheCallersVector) {
    VirtualInput::SetAxis(Axis::LookHorizontal, 0.25f);
    // The starting nines would show through if a component were added to or skipped; y becomes 0
    // because Vertical is unset after the reset.
    Vector2 axis{9, 9};
    VirtualInput::UpdateAxis(axis, Axis::LookHorizontal, Axis::Vertical);
    EXPECT_EQ(axis, Vector2(0.25f, 0));
}

TEST_F(VirtualInputTest, ControllerCopiesTheStickEachPhysicsTickAndResetsOnEnableAndDisable) {
    Scene scene;
    Entity& hud = scene.CreateEntity("Hud");
    auto& stick = hud.AddComponent<TouchJoystick>();
    stick.axis = {0.3f, -0.6f};  // held somewhere; no background needed to read it
    auto& controller = hud.AddComponent<JoystickAndButtonController>();
    controller.joystick = stick;
    scene.Step(1);
    stick.axis = {0.3f, -0.6f};  // its start hook zeroed it
    scene.Step(2);
    EXPECT_EQ(VirtualInput::GetAxis(Axis::Horizontal, Axis::Vertical), Vector2(0.3f, -0.6f));

    const Button cleared[] = {Button::Fire, Button::FireAlt, Button::Jump, Button::Gas,
                              Button::Break, Button::SteerLeft, Button::SteerRight};
    for (bool enable : {false, true}) {
        // The buttons are pressed again before each switch, so disabling and enabling must each
        // clear them on their own. Run and LookVertical must survive both.
        for (Button b : cleared) VirtualInput::SetButton(b, true);
        VirtualInput::SetButton(Button::Run, true);
        VirtualInput::SetAxis(Axis::LookVertical, 0.7f);
        controller.SetEnabled(enable);
        EXPECT_EQ(VirtualInput::GetAxis(Axis::Horizontal, Axis::Vertical), Vector2::Zero()) << enable;
        for (Button b : cleared) EXPECT_FALSE(VirtualInput::GetButton(b)) << static_cast<int>(b);
        EXPECT_TRUE(VirtualInput::GetButton(Button::Run));
        EXPECT_EQ(VirtualInput::GetAxis(Axis::LookVertical), 0.7f);
    }
    scene.Step(2);  // two frames at 1/60 s: at least one physics tick
    EXPECT_EQ(VirtualInput::GetAxis(Axis::Horizontal, Axis::Vertical), Vector2(0.3f, -0.6f));
}

}  // namespace
}  // namespace fp::test
