// The upgrades panel over a running game: it pauses while open and resumes when closed.
#include <gtest/gtest.h>

#include "game/ui/hud/InGameUpgradesPanel.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace fp::test {
namespace {

class InGameUpgradesPanelTest : public HudFixture {
protected:
    // The entity is switched off before the panel is added, so each test begins with a closed
    // panel and running time. The HUD has to be wired before the first Open, since the tests
    // expect the HUD to know that a panel is showing.
    InGameUpgradesPanelTest() {
        Entity& e = scene.CreateEntity("UpgradesPanel", &hud->transform());
        e.SetActive(false);
        panel = &e.AddComponent<InGameUpgradesPanel>();
        panel->gameUI = hud;
    }
    InGameUpgradesPanel* panel = nullptr;
};

TEST_F(InGameUpgradesPanelTest, OpeningPausesAndClosingResumes) {
    StartGame();
    ASSERT_TRUE(controller->IsGameActive());
    panel->Open();
    EXPECT_TRUE(panel->entity().activeSelf());
    EXPECT_EQ(scene.time().timeScale(), 0);
    EXPECT_FALSE(controller->IsGameActive());
    EXPECT_TRUE(hud->IsInGamePanelShowing());
    const float thirst = ThirstFill();
    scene.Step(60);
    EXPECT_EQ(ThirstFill(), thirst) << "the meters hold while the panel is open";

    panel->Close();
    EXPECT_FALSE(panel->entity().activeSelf());
    EXPECT_EQ(scene.time().timeScale(), 1);
    EXPECT_TRUE(controller->IsGameActive());
    EXPECT_FALSE(hud->IsInGamePanelShowing());
}

TEST_F(InGameUpgradesPanelTest, ASecondCloseDoesNotResumeAPauseTakenSince) {
    StartGame();
    panel->Open();
    panel->Close();
    hud->OnPausePressed();
    // The panel is already closed, so this call must do nothing. If Close set the time scale back
    // to 1 regardless, it would undo the pause the player has just taken.
    panel->Close();
    EXPECT_EQ(scene.time().timeScale(), 0);
    EXPECT_FALSE(controller->IsGameActive());
}

}  // namespace
}  // namespace fp::test
