/*
 * Drives the built world from its main menu with scripted pointer input and judges the result by
 * whether an entity tagged Player exists. Both tests put a ScriptedInput behind the scene's
 * InputSystem, load the world, and aim at the centre of the play button's screen rectangle. The
 * first presses it and checks what the controller shows afterwards; the second puts the loading
 * panel over it and shows that the same tap works only once the panel is hidden. Each ends by
 * unloading the scene and resetting the controller's process-wide state.
 */
#include <gtest/gtest.h>

#include "content/World.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/MovementJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/VellLoadingPanel.h"
#include "game/ui/hud/GameUI.h"

namespace fp::content {
namespace {

// The parameter picks the pointer: false clicks with the mouse, true taps with a finger.
class InterfaceTest : public ::testing::TestWithParam<bool> {};

TEST_P(InterfaceTest, PressingPlayStartsAGame) {
    const bool withTouch = GetParam();
    Scene scene;
    ScriptedInput script;
    InputSystem::Of(scene).SetSource(&script);
    UiEventSystem::Of(scene);
    RegisterResources(scene);
    scene.Load(BuildWorld);
    scene.Step(2);
    GameController* controller = GameController::SharedController();
    ASSERT_NE(controller, nullptr);
    Entity* play = scene.Find("Canvas/MainMenu/PlayButton");
    ASSERT_NE(play, nullptr);
    Vector2 centre = play->GetComponent<RectTransform>()->ScreenRect().Center();

    if (withTouch) {
        script.TouchDown(0, centre);
        // Press and release are a step apart, so the scene sees the button held before it sees it
        // let go.
        scene.Step(1);
        script.TouchUp(0, centre);
    } else {
        script.MouseMove(centre).MouseDown(0);
        scene.Step(1);
        script.MouseUp(0);
    }
    scene.Step(2);

    EXPECT_NE(scene.FindWithTag("Player"), nullptr);
    EXPECT_FALSE(controller->menuUIObj->activeSelf());
    EXPECT_TRUE(controller->gameUI->entity().activeInHierarchy());
    EXPECT_TRUE(controller->joystick->isActiveAndEnabled());
    // The controller is reached through a static call, not through the scene, so the reset keeps
    // this run's state out of the next one.
    scene.Load(nullptr);
    GameController::ResetProcessState();
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, InterfaceTest, ::testing::Values(false, true));

TEST(LoadingPanelTemplate, CoversTheScreenAndTakesTheTouchesUntilItHides) {
    Scene scene;
    ScriptedInput script;
    InputSystem::Of(scene).SetSource(&script);
    UiEventSystem::Of(scene);
    RegisterResources(scene);
    scene.Load(BuildWorld);
    scene.Step(2);
    Entity* play = scene.Find("Canvas/MainMenu/PlayButton");
    ASSERT_NE(play, nullptr);
    const Vector2 centre = play->GetComponent<RectTransform>()->ScreenRect().Center();
    // Repeats one tap at a fixed point, so only what lies over the button can change its outcome.
    auto tapPlay = [&] {
        script.TouchDown(0, centre);
        scene.Step(1);
        script.TouchUp(0, centre);
        scene.Step(2);
    };

    VellLoadingPanel::Show(scene);
    scene.Step(1);
    ASSERT_TRUE(VellLoadingPanel::panelInstance);
    const Entity& panel = VellLoadingPanel::panelInstance->entity();
    const Rect covered = panel.GetComponent<RectTransform>()->ScreenRect();
    const Rect screen = scene.Find("Canvas")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(covered.width, screen.width);
    EXPECT_FLOAT_EQ(covered.height, screen.height);
    EXPECT_NE(scene.Find("Canvas/VellLoadingPanel/Card/Label/LoadingText"), nullptr);
    tapPlay();
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr) << "the panel is modal";
    // With the card off, whatever still stops the tap is the part of the panel around it.
    scene.Find("Canvas/VellLoadingPanel/Card")->SetActive(false);
    tapPlay();
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr) << "its shade alone takes the touches";

    VellLoadingPanel::Hide();
    scene.Step(1);
    tapPlay();
    EXPECT_NE(scene.FindWithTag("Player"), nullptr);
    scene.Load(nullptr);
    GameController::ResetProcessState();
}

}  // namespace
}  // namespace fp::content
