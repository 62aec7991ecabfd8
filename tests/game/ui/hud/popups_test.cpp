// The message popup, the pause and game-over popups and the house advertisement panel, on a
// small scene with the game controller, its sound manager, points page and a "Popup" template
// shaped as the content's (message, button with its label).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPanel.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/VellPrefs.h"
#include "game/ui/hud/GameOverPopup.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PausePopup.h"
#include "game/ui/hud/Popup.h"
#include "game/ui/menus/GetPointsUI.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

// The label has to be a child of the button, because ButtonOf finds the button through the label's
// parent.
void BuildPopupTemplate(Entity& popup) {
    Scene& scene = popup.scene();
    popup.AddComponent<RectTransform>();
    auto& component = popup.AddComponent<Popup>();
    component.msgText = CreateUiEntity(scene, "Message", &popup).AddComponent<Text>();
    Entity& button = CreateUiEntity(scene, "Button", &popup);
    button.AddComponent<Button>();
    component.btnText = CreateUiEntity(scene, "Text", &button).AddComponent<Text>();
}

// Builds once per load: a reload runs it again, which `loads` counts.
struct PopupScene {
    int loads = 0;
    void Build(Scene& scene) {
        ++loads;
        Entity& root = scene.CreateEntity("Game");
        auto& game = root.AddComponent<GameController>();
        game.soundManager = scene.CreateEntity("Sound").AddComponent<SoundManager>();
        game.getPointsUI = scene.CreateEntity("Points").AddComponent<GetPointsUI>();
        // The bonus video test expects exactly this amount in the points and in the popup's text.
        game.getPointsUI->watchVideoRewardAmount = 150;
        Entity& canvas = CreateUiEntity(scene, "Canvas");
        game.uiCanvas = canvas.AddComponent<Canvas>();

        Entity& over = scene.CreateEntity("GameOver", &canvas.transform());
        auto& gameOver = over.AddComponent<GameOverPopup>();
        gameOver.resetBossesBtnObj = scene.CreateEntity("Reset", &over.transform());
        gameOver.offlineBtnObjs = {Ref<Entity>(scene.CreateEntity("Restart", &over.transform()))};
        gameOver.onlineBtnObjs = {Ref<Entity>(scene.CreateEntity("Respawn", &over.transform()))};
        // The offline button starts hidden and the online one visible, the reverse of what the
        // game-over popup has to show, so the test cannot pass on the starting state.
        gameOver.offlineBtnObjs[0]->SetActive(false);
        // This popup, the pause popup and the HUD start inactive, so finding them takes a search
        // that includes inactive objects.
        over.SetActive(false);
        Entity& pause = scene.CreateEntity("Pause", &canvas.transform());
        pause.AddComponent<PausePopup>();
        pause.SetActive(false);
        Entity& hud = scene.CreateEntity("HUD", &canvas.transform());
        hud.SetActive(false);
        game.gameUI = hud.AddComponent<GameUI>();

        Entity& ads = CreateUiEntity(scene, "AdPanel", &canvas);
        auto& panel = ads.AddComponent<AdPanel>();
        // The screen is a child of its own, so the ad can be shown and hidden while the panel's
        // entity stays active.
        Entity& screen = CreateUiEntity(scene, "Screen", &ads);
        panel.screen = screen;
        panel.titleText = CreateUiEntity(scene, "Title", &screen).AddComponent<Text>();
        panel.countdownText = CreateUiEntity(scene, "Countdown", &screen).AddComponent<Text>();
        Entity& close = CreateUiEntity(scene, "Close", &screen);
        panel.closeButton = close.AddComponent<Button>();
        panel.closeText = CreateUiEntity(scene, "Text", &close).AddComponent<Text>();
        // The handler holds the panel by reference, which works because panel and button belong to
        // the same scene and go with it.
        panel.closeButton->onClick.Add([&panel] { panel.OnClosePressed(); });
        screen.SetActive(false);
    }
};

class PopupsTest : public StoreFixture {
protected:
    // The controller, the start-up code, the ads and the quit flag keep state for the whole
    // process, so it is cleared before anything loads. The configuration path, the input source
    // and the popup template must also be in place by then, since the loaded scene relies on them.
    PopupsTest() {
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        Application::ResetQuit();
        RemoteConfigManager::Shared().SetSourcePath(FROSTPAW_CONTENT_DATA_DIR "/remote_config.json");
        InputSystem::Of(scene).SetSource(&input);
        scene.resources().AddTemplate({"Popup", BuildPopupTemplate});
        scene.Load([this](Scene& s) { built.Build(s); });
        scene.Step(1);
    }
    ~PopupsTest() override {
        // Members are destroyed in reverse order, so the builder and the input would go before the
        // scene that uses them. Loading an empty scene first lets the old objects go while both
        // still exist, and the process state is reset after that.
        scene.Load(nullptr);
        scene.Step(1);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        Application::ResetQuit();
    }

    // Looks the controller up on each call, as the helpers below do with their objects. After a
    // reload they therefore reach the new scene, while a reference kept from before would dangle.
    GameController& game() { return *GameController::SharedController(); }
    SoundManager& sound() { return *game().soundManager; }
    GameOverPopup& gameOver() { return *scene.FindObjectOfType<GameOverPopup>(true); }
    PausePopup& pause() { return *scene.FindObjectOfType<PausePopup>(true); }
    AdPanel& adPanel() { return *scene.FindObjectOfType<AdPanel>(); }
    std::vector<Popup*> Popups() { return scene.FindObjectsOfType<Popup>(true); }
    Button& ButtonOf(Popup& popup) {
        return *popup.btnText->transform().parent()->entity().GetComponent<Button>();
    }
    // The key is down for one frame and up for the next, so a later call counts as a new press and
    // not as a key still held.
    void PressBack() {
        input.KeyDown(KeyCode::kEscape);
        scene.Step(1);
        input.KeyUp(KeyCode::kEscape);
        scene.Step(1);
    }
    // The ads are ready once the remote configuration has answered.
    void ReadyAds() {
        // The wait is limited to ten frames, so a configuration that does not answer fails the
        // test instead of hanging it. The ASSERT leaves just this helper; the calling test carries
        // on.
        for (int i = 0; i < 10 && !AdsManager::Shared().IsInitialized(); ++i) scene.Step(1);
        ASSERT_TRUE(AdsManager::Shared().IsInitialized());
    }
    // Runs whole frames of 0.1 seconds, so a time in between is rounded up to the next frame.
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) scene.Frame(0.1f);
    }

    Scene scene;
    ScriptedInput input;
    PopupScene built;
};

TEST_F(PopupsTest, APopupShowsItsMessageAndItsButtonRunsTheCallbackOnce) {
    int calls = 0;
    game().AddPopup("Not Enough Points to purchase this item.", "Ok", [&] { ++calls; });
    scene.Step(1);
    ASSERT_EQ(Popups().size(), 1u);
    Popup& popup = *Popups()[0];
    EXPECT_EQ(popup.msgText->text, "Not Enough Points to purchase this item.");
    EXPECT_EQ(popup.btnText->text, "Ok");
    Button& button = ButtonOf(popup);
    const int taps = sound().buttonTapCount;
    button.Click();
    button.Click();  // the double tap lands before the popup is gone at the frame's end
    // The second click must neither run the callback again nor play another tap, although the
    // button still exists at that moment.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sound().buttonTapCount, taps + 1);
    scene.Step(1);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(PopupsTest, AButtonThatOpensTheNextPopupLeavesOnlyTheNextOne) {
    // The second popup is made while the first is still handling its click. The first must then
    // remove itself and not whichever popup happens to be current.
    game().AddPopup("first", "Next", [&] { game().AddPopup("second", "Ok", {}); });
    scene.Step(1);
    ButtonOf(*Popups()[0]).Click();
    scene.Step(2);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->message(), "second");
    EXPECT_TRUE(ButtonOf(*popups[0]).isActiveAndEnabled());
}

TEST_F(PopupsTest, APopupWithoutButtonStaysUntilReplacedOrDismissedByTheBackKey) {
    gameOver().OnRespawnPressed();
    // Thirty frames show that the message does not go away by itself.
    scene.Step(30);
    ASSERT_EQ(Popups().size(), 1u);
    Popup& wait = *Popups()[0];
    EXPECT_EQ(wait.message(), GameOverPopup::kPleaseWaitMessage);
    EXPECT_FALSE(wait.btnText->transform().parent()->entity().activeSelf());
    PressBack();
    EXPECT_TRUE(Popups().empty()) << "the back key is the way out of a popup without a button";

    int calls = 0;
    game().AddPopup("Quit?", "Quit", [&] { ++calls; });
    // This popup does have a button, but the back key closes it without running the button's
    // callback.
    PressBack();
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(calls, 0) << "dismissing is not pressing";
}

TEST_F(PopupsTest, TheGameOverPopupShowsTheOfflineButtonsOnly) {
    gameOver().Show();
    EXPECT_TRUE(gameOver().entity().activeSelf());
    EXPECT_FALSE(gameOver().resetBossesBtnObj->activeSelf());
    EXPECT_TRUE(gameOver().offlineBtnObjs[0]->activeSelf());
    EXPECT_FALSE(gameOver().onlineBtnObjs[0]->activeSelf());
}

TEST_F(PopupsTest, TheBonusVideoPaysOnlyWhenWatchedAndMutesWhilePlaying) {
    // Without ads ready there is no video: only the popup, no points.
    AdsManager::Shared().Reset();
    gameOver().OnBonusPointsPressed();
    scene.Step(1);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0]->message(), GameOverPopup::kNoVideoMessage);
    EXPECT_EQ(Popups()[0]->buttonTitle(), "Ok");
    EXPECT_EQ(MyDataController::GetMyPoints(), 0);
    EXPECT_FALSE(AdsManager::Shared().IsShowing());

    // The house network is the one given a priority for rewarded videos, so the video plays on the
    // AdPanel built in this scene. Initializing directly also avoids waiting for the remote
    // configuration.
    AdsSettings houseOnly;
    houseOnly.networks[0].name = "house";
    houseOnly.networks[0].rewardedPriority = 1;
    AdsManager::Shared().Initialize(houseOnly);
    // Takes the "no video" popup away, so the reward's popup is the one found when they are
    // counted later.
    game().RemovePopup();
    gameOver().OnBonusPointsPressed();
    scene.Step(1);
    EXPECT_TRUE(sound().muted);
    EXPECT_TRUE(adPanel().screen->activeSelf());
    EXPECT_EQ(adPanel().titleText->text, AdPanel::kRewardedTitle);
    EXPECT_EQ(adPanel().countdownText->text, "Reward in 5 s");
    scene.time().SetTimeScale(0);  // the video plays on real time, paused or not
    // Slightly more than the five seconds of the countdown, so the reward has been paid and the
    // panel closed by the checks.
    Advance(5.2f);
    EXPECT_FALSE(adPanel().screen->activeSelf());
    EXPECT_FALSE(sound().muted);
    EXPECT_EQ(MyDataController::GetMyPoints(), 150);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0]->message(), "You have earned 150 points by watching a video.");

    // Skipping forfeits the reward, with no popup.
    game().RemovePopup();
    scene.Step(1);
    gameOver().OnBonusPointsPressed();
    scene.Step(1);
    EXPECT_EQ(adPanel().closeText->text, "Skip (no reward)");
    adPanel().closeButton->Click();
    scene.Step(1);
    EXPECT_FALSE(adPanel().screen->activeSelf());
    // Still the 150 from the first video, so the skipped one has added nothing.
    EXPECT_EQ(MyDataController::GetMyPoints(), 150);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(PopupsTest, AnInterstitialLocksItsCloseButtonThenTheBackKeyClosesIt) {
    ReadyAds();
    gameOver().OnMoreGamePressed();
    scene.Step(1);
    ASSERT_TRUE(AdsManager::Shared().IsShowing());
    EXPECT_EQ(adPanel().titleText->text, AdPanel::kInterstitialTitle);
    EXPECT_FALSE(adPanel().closeButton->interactable());
    // The lock must hold for the back key as well as for the close button, or the key would be a
    // way round it.
    PressBack();
    EXPECT_TRUE(AdsManager::Shared().IsShowing()) << "locked for its first seconds";
    // Goes just past the lock. The title and the open screen stay until the player closes the ad,
    // which the next press does.
    Advance(2.1f);
    EXPECT_TRUE(adPanel().closeButton->interactable());
    PressBack();
    EXPECT_FALSE(AdsManager::Shared().IsShowing());
    EXPECT_FALSE(adPanel().screen->activeSelf());
}

TEST_F(PopupsTest, QuittingFromPauseStoresTheScoreAsksForAnAdAndReloads) {
    ReadyAds();
    pause().Show();
    EXPECT_EQ(scene.time().timeScale(), 0);
    pause().OnYesPressed();
    // Time has to run again before the reload, or the pause could carry over into the new game.
    EXPECT_EQ(scene.time().timeScale(), 1);
    EXPECT_EQ(VellPrefs::GetInt("gameOverCount"), 1) << "the run's score is stored";
    EXPECT_TRUE(AdsManager::Shared().IsShowing());
    scene.Step(1);
    // The first load came from the fixture, so a count of 2 means exactly one reload.
    EXPECT_EQ(built.loads, 2);
    scene.Step(1);
    // The interstitial outlives the reload; the new scene's sounds start muted under it, and
    // the once-per-process start-up did not run again (it would have reset the ads).
    EXPECT_TRUE(AdsManager::Shared().IsShowing());
    EXPECT_TRUE(sound().muted);
}

TEST_F(PopupsTest, RestartingReloadsWithoutStoringTheScoreAgain) {
    gameOver().Show();
    gameOver().OnRestartPressed();
    scene.Step(1);
    EXPECT_EQ(built.loads, 2);
    // Neither showing the popup nor restarting counts the run; quitting from the pause popup does,
    // and leaves 1 here.
    EXPECT_EQ(VellPrefs::GetInt("gameOverCount"), 0);
}

}  // namespace
}  // namespace fp::test
