/*
 * Drives a button with scripted fingers and with direct Press and Release calls, then checks its
 * events, tint and held state. The callbacks append to one log, so a test can compare the whole
 * order or count one kind. Finger input reaches the button through a stepped frame, while the
 * calls from code are checked without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/HoldButton.h"

namespace fp::test {
namespace {

// A held button at (100, 100)-(200, 200) that logs its presses, releases and clicks.
class HoldButtonTest : public UiFixture {
protected:
    HoldButtonTest() {
        Entity& entity = Panel("Run", {100, 100, 100, 100});
        face = entity.GetComponent<Image>();
        button = &entity.AddComponent<HoldButton>();
        button->onPress.Add([this] { log.push_back("press"); });
        button->onRelease.Add([this] { log.push_back("release"); });
        button->onClick.Add([this] { log.push_back("click"); });
        scene.Step(1);
    }
    std::vector<std::string> log;
    HoldButton* button = nullptr;
    Image* face = nullptr;
};

TEST_F(HoldButtonTest, AFingerHoldsItFromDownToUpAndATapStillClicks) {
    script.TouchDown(0, {150, 150});
    scene.Step(1);
    EXPECT_TRUE(button->IsHeld());
    EXPECT_EQ(face->tint(), button->colors().pressed);
    // Thirty more frames with the finger resting must not repeat the press: the log still has one
    // entry.
    scene.Step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"press"}));
    script.TouchUp(0, {150, 150});
    scene.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_FALSE(button->IsHeld());
}

TEST_F(HoldButtonTest, TwoFingersMakeOneHoldThatEndsWithTheLast) {
    script.TouchDown(0, {120, 150});
    scene.Step(1);
    script.TouchDown(1, {180, 150});
    scene.Step(1);
    // The finger that began the hold lifts first, so the hold must not be tied to that finger.
    script.TouchUp(0, {120, 150});
    scene.Step(1);
    EXPECT_TRUE(button->IsHeld());
    // Counted by kind, since the log may also hold clicks, which this test leaves open.
    EXPECT_EQ(std::count(log.begin(), log.end(), "release"), 0);
    script.TouchUp(1, {180, 150});
    scene.Step(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "press"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "release"), 1);
}

TEST_F(HoldButtonTest, AKeyHoldLooksPressedAndHidingTheButtonEndsAnyHold) {
    button->Press();
    button->Press();
    EXPECT_EQ(face->tint(), button->colors().pressed) << "held from code, no pointer over it";
    button->entity().SetActive(false);
    // The release is raised inside SetActive; no frame runs in between.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
    // The hold is already over, so this late Release must add nothing.
    button->Release();
    EXPECT_EQ(log.size(), 2u);

    button->entity().SetActive(true);
    button->SetInteractable(false);
    button->Press();
    EXPECT_EQ(log.size(), 2u) << "not interactable: ignored";
    EXPECT_EQ(face->tint(), button->colors().disabled);
}

}  // namespace
}  // namespace fp::test
