// The main menu and the popups as a player meets them in the real scene: pages with headings
// behind their tabs, the name typed on a desktop keyboard or on the phone's on-screen one, and a
// whole run: start, pause, resume, death, the bonus video, restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fx/LightningStrike.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/environment/EnvironmentalEffectsHandler.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/VellPrefs.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/Popup.h"
#include "game/ui/menus/GetPointsUI.h"
#include "tests/game/StoreFixture.h"

namespace fp::content {
namespace {

// Drives the real world through scripted touches and keys, so that a test goes through the same
// input and UI path as a player. Widgets are found by their path in the scene, which ties these
// tests to the entity names in the built world.
class MenuTest : public test::StoreFixture {
protected:
    MenuTest() {
        // The static state outlives a scene, so it is cleared before the world is built as well as
        // after it is gone.
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        Application::ResetQuit();
        // The scripted source is in place before the world loads, so that its first frames already
        // read from it.
        InputSystem::Of(scene).SetSource(&input);
        UiEventSystem::Of(scene);
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(2);
    }
    ~MenuTest() override {
        scene.Load(nullptr);
        scene.Step(1);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        Application::ResetQuit();
        // Put back here and not in the test that changes it, so that it also happens when a fatal
        // assertion ends that test early.
        Platform::Set(PlatformKind::kDesktop);
    }

    Entity* Widget(const std::string& path) { return scene.Find(path); }
    // A path that finds nothing reads as hidden. An expectation of false therefore also holds for
    // a misspelt path; the tests pair it with a check that the same or a related widget does show.
    bool Shows(const std::string& path) {
        Entity* e = Widget(path);
        return e && e->activeInHierarchy();
    }
    // Touches the centre of the widget's rectangle, down in one frame and up in a later one. The
    // fatal assertions leave only this helper: the calling test goes on, already marked as failed.
    void Tap(const std::string& path) {
        Entity* e = Widget(path);
        ASSERT_NE(e, nullptr) << path;
        ASSERT_TRUE(e->activeInHierarchy()) << path;
        const Vector2 at = e->GetComponent<RectTransform>()->ScreenRect().Center();
        input.TouchDown(0, at);
        scene.Step(1);
        input.TouchUp(0, at);
        scene.Step(2);
    }
    // Press and release fall in separate frames, so that repeated calls count as separate presses,
    // as the four backspaces in the renaming test need.
    void Key(KeyCode key) {
        input.KeyDown(key);
        scene.Step(1);
        input.KeyUp(key);
        scene.Step(1);
    }
    // Asked for afresh on each call, so that after a reload it gives the new scene's controller. A
    // reference kept across the reload would not.
    GameController& game() { return *GameController::SharedController(); }
    Popup* OnScreen() { return Popup::OnScreen(scene); }
    InputField& NameField() {
        return *Widget("Canvas/MainMenu/Pages/Play/NameField")->GetComponent<InputField>();
    }

    Scene scene;
    ScriptedInput input;
};

TEST_F(MenuTest, EveryPageHasItsTabAndHeadingAndOneShowsAtATime) {
    const char* pages[] = {"Play", "Points", "Settings"};
    for (const char* page : pages) {
        Tap(std::string("Canvas/MainMenu/Tabs/") + page + "Tab");
        for (const char* other : pages) {
            // With three pages this makes nine checks: for each tab, its own page must show and
            // the other two must not.
            EXPECT_EQ(Shows(std::string("Canvas/MainMenu/Pages/") + other), other == page)
                << other << " with " << page << " chosen";
        }
        Entity* heading = Widget(std::string("Canvas/MainMenu/Pages/") + page + "/Heading");
        ASSERT_NE(heading, nullptr) << page;
        // The heading must read exactly as the page's entity is named, so renaming either one
        // means renaming both.
        EXPECT_EQ(heading->GetComponent<Text>()->text, page);
        EXPECT_TRUE(Shows("Canvas/MainMenu/Points")) << "the points stay in view";
        EXPECT_TRUE(Shows("Canvas/MainMenu/PlayButton"));
    }
    // The shop's tabs open full-screen pages of their own; back and the back key return to the
    // menu's play page.
    const std::pair<const char*, const char*> shops[] = {
        {"Animal", "Canvas/CharacterEditor"}, {"Upgrades", "Canvas/UpgradesPage"},
        {"Crafting", "Canvas/CraftingPage"}};
    // A shop hides the whole menu and not just the page behind it, and leaving it leads to Play
    // whichever tab was chosen before.
    for (const auto& [tab, shop] : shops) {
        Tap(std::string("Canvas/MainMenu/Tabs/") + tab + "Tab");
        EXPECT_TRUE(Shows(shop)) << tab;
        EXPECT_FALSE(Shows("Canvas/MainMenu")) << tab;
        Tap(std::string(shop) + "/BackButton");
        EXPECT_FALSE(Shows(shop)) << tab;
        EXPECT_TRUE(Shows("Canvas/MainMenu/Pages/Play")) << tab;
    }
    Tap("Canvas/MainMenu/Tabs/UpgradesTab");
    // The same key asks about quitting when pressed in the menu itself, so the open shop page has
    // to use it up.
    Key(KeyCode::kEscape);
    EXPECT_FALSE(Shows("Canvas/UpgradesPage")) << "the back key leaves a shop page";
    EXPECT_TRUE(Shows("Canvas/MainMenu/Pages/Play"));
    EXPECT_EQ(OnScreen(), nullptr) << "and does not ask to quit";
    Tap("Canvas/MainMenu/Points");
    EXPECT_TRUE(Shows("Canvas/MainMenu/Pages/Points")) << "the points lead to the page that earns more";
}

// The settings page as built: every control reaches the store and what it drives at once.
TEST_F(MenuTest, TheSettingsPageAppliesAndStoresEachChoice) {
    const std::string page = "Canvas/MainMenu/Pages/Settings/";
    Tap("Canvas/MainMenu/Tabs/SettingsTab");
    // The store holds no settings yet, so these are the defaults: music at 80%, effects at 100%,
    // quality High.
    EXPECT_EQ(Widget(page + "MusicValue")->GetComponent<Text>()->text, "80%");
    EXPECT_EQ(Widget(page + "EffectsValue")->GetComponent<Text>()->text, "100%");
    EXPECT_TRUE(Widget(page + "Quality/High")->GetComponent<Toggle>()->isOn());

    // A touch a quarter along the music track.
    const Rect track =
        Widget(page + "MusicSlider")->GetComponent<RectTransform>()->ScreenRect();
    // On a track that starts at x 200 and is 400 wide, this touches x 300. The tolerance of 0.02
    // below leaves room for rounding to pixels.
    const Vector2 at{track.x + track.width * 0.25f, track.Center().y};
    input.TouchDown(0, at);
    scene.Step(1);
    input.TouchUp(0, at);
    scene.Step(1);
    // The stored value and the live one are checked apart, since either could change without the
    // other.
    EXPECT_NEAR(store().GetFloat("musicKey"), 0.25f, 0.02f);
    EXPECT_NEAR(game().soundManager->musicVolume, 0.25f, 0.02f);

    Tap(page + "Quality/Medium");
    // Medium is stored as 1. Choosing it must also switch High off, as the toggles act as one
    // group.
    EXPECT_EQ(MyDataController::GetCurrentQuality(), 1);
    EXPECT_FALSE(Widget(page + "Quality/High")->GetComponent<Toggle>()->isOn());

    Tap(page + "CaptionsToggle");
    EXPECT_EQ(store().GetInt("captionsKey"), 1);

    Tap(page + "FullScreenToggle");
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_EQ(store().GetInt("fullScreenKey"), 1);
    // Full screen is process-wide state that the fixture's destructor does not restore, so it is
    // put back here for the tests that follow.
    Screen::SetFullScreen(false);

    // After this tap the row waits for the next key. Escape ends the wait and keeps F, while K
    // replaces it, and the store then holds the key by its name.
    Tap(page + "Keys/attack/Change");
    EXPECT_EQ(Widget(page + "Keys/attack/Key/Text")->GetComponent<Text>()->text, "press a key");
    Key(KeyCode::kEscape);  // cancels the change, and asks nothing about quitting
    EXPECT_EQ(OnScreen(), nullptr);
    EXPECT_EQ(Widget(page + "Keys/attack/Key/Text")->GetComponent<Text>()->text, "F");
    Tap(page + "Keys/attack/Change");
    Key(KeyCode::kK);
    EXPECT_EQ(Widget(page + "Keys/attack/Key/Text")->GetComponent<Text>()->text, "K");
    EXPECT_EQ(store().GetString("hudKey_attack"), "K");
}

// Both sliders reach every sound they drive, the weather's included, as they move and again from
// the store after a restart.
TEST_F(MenuTest, BothVolumesReachTheirSoundsAtOnceAndAfterARestart) {
    const std::string page = "Canvas/MainMenu/Pages/Settings/";
    // Gathers the volume of each rain and snow source and of the thunder. The handler is looked up
    // on every call, so the same lambda works after the reload. With no handler the list is empty,
    // which Each would accept, so the expectation on the pointer is what fails.
    auto weatherVolumes = [this] {
        std::vector<float> volumes;
        auto* weather = scene.FindObjectOfType<EnvironmentalEffectsHandler>();
        EXPECT_NE(weather, nullptr);
        if (!weather) return volumes;
        for (auto* list : {&weather->rainEffects, &weather->snowEffects}) {
            for (const Ref<Entity>& effect : *list)
                volumes.push_back(effect->GetComponent<AudioSource>()->volume());
        }
        volumes.push_back(weather->thunderAndLightening->thunderSource()->volume());
        return volumes;
    };
    // A single touch at the given share of the track, with no movement between down and up; the
    // slider jumps to the touched point.
    auto drag = [this, &page](const char* slider, float along) {
        const Rect track = Widget(page + slider)->GetComponent<RectTransform>()->ScreenRect();
        const Vector2 at{track.x + track.width * along, track.Center().y};
        input.TouchDown(0, at);
        scene.Step(1);
        input.TouchUp(0, at);
        scene.Step(1);
    };
    Tap("Canvas/MainMenu/Tabs/SettingsTab");
    // The two sliders get clearly different values, so that a sound following the wrong one would
    // fail the checks below.
    drag("EffectsSlider", 0.25f);
    drag("MusicSlider", 0.6f);
    // What the touch really stored, near 0.25 and 0.6 but rarely equal to them. The later checks
    // compare with these values, so they can be exact.
    const float sfx = store().GetFloat("sfxKey");
    const float music = store().GetFloat("musicKey");
    EXPECT_NEAR(sfx, 0.25f, 0.02f);
    EXPECT_NEAR(music, 0.6f, 0.02f);
    EXPECT_FLOAT_EQ(game().soundManager->sfxVolume, sfx);
    EXPECT_FLOAT_EQ(game().soundManager->musicVolume, music);
    EXPECT_THAT(weatherVolumes(), ::testing::Each(::testing::FloatEq(sfx)));

    // Stands in for a restart: the world is emptied, the controller's static state reset and the
    // world built again. The store is left alone, so the volumes checked next have to come from
    // it.
    scene.Load(nullptr);
    scene.Step(1);
    GameController::ResetProcessState();
    scene.Load(BuildWorld);
    scene.Step(2);
    EXPECT_FLOAT_EQ(game().soundManager->sfxVolume, sfx);
    EXPECT_FLOAT_EQ(game().soundManager->musicVolume, music);
    EXPECT_THAT(weatherVolumes(), ::testing::Each(::testing::FloatEq(sfx)));
}

TEST_F(MenuTest, ADesktopKeyboardRenamesTheAnimal) {
    MyDataController::SetMyName("Fang");
    Tap("Canvas/MainMenu/Pages/Play/NameField");
    ASSERT_TRUE(NameField().isFocused());
    EXPECT_FALSE(Shows("Canvas/MainMenu/Pages/Play/NameField/Keyboard"));
    // One press for each letter of "Fang", which leaves the field empty.
    for (int i = 0; i < 4; ++i) Key(KeyCode::kBackspace);
    // The space ends the hex escape, which would otherwise take in any hex digits after it. The
    // control character is dropped and the rest is cut at 16 characters: "Snow Paw and a v" has
    // exactly that many, spaces included.
    input.TypeText("Snow\x01 Paw and a very long tail");
    scene.Step(1);
    Key(KeyCode::kReturn);
    EXPECT_EQ(MyDataController::GetMyName(), "Snow Paw and a v");
}

TEST_F(MenuTest, APhoneRenamesTheAnimalWithTheOnScreenKeyboard) {
    // Set after the world was built for a desktop, so the choice of keyboard has to be made when
    // the field is used and not when the menu is built.
    Platform::Set(PlatformKind::kAndroid);
    MyDataController::SetMyName("Fang");
    Tap("Canvas/MainMenu/Pages/Play/NameField");
    ASSERT_TRUE(Shows("Canvas/MainMenu/Pages/Play/NameField/Keyboard"));
    const std::string keys = "Canvas/MainMenu/Pages/Play/NameField/Keyboard/Keys/";
    for (int i = 0; i < 4; ++i) Tap(keys + "Delete");
    // The keys are lower-case, yet the name comes out as "Ice 7": the first letter typed into an
    // empty field becomes a capital.
    for (const char* key : {"Key_i", "Key_c", "Key_e", "Space", "Key_7"}) Tap(keys + key);
    // Each key is a widget of its own, and touching one must not take the focus from the field as
    // a touch elsewhere might.
    EXPECT_TRUE(NameField().isFocused()) << "the keys keep the field in focus";
    Tap(keys + "Done");
    EXPECT_FALSE(Shows("Canvas/MainMenu/Pages/Play/NameField/Keyboard"));
    EXPECT_EQ(MyDataController::GetMyName(), "Ice 7");
}

TEST_F(MenuTest, ARunFromStartToDeathBonusVideoAndRestart) {
    // Ads become ready over several frames. Both the bonus video and the restart's interstitial
    // need them, so the test stops here if they are not.
    for (int i = 0; i < 10 && !AdsManager::Shared().IsInitialized(); ++i) scene.Step(1);
    ASSERT_TRUE(AdsManager::Shared().IsInitialized());
    Tap("Canvas/MainMenu/PlayButton");
    ASSERT_NE(scene.FindWithTag("Player"), nullptr);
    EXPECT_FALSE(Shows("Canvas/MainMenu"));
    scene.Advance(8);  // the opening flight

    Key(KeyCode::kEscape);
    EXPECT_TRUE(Shows("Canvas/GameHUD/PausePopup"));
    // With the time scale at 0 the game stands still, but frames and input go on, which is how the
    // second Escape can close the popup.
    EXPECT_EQ(scene.time().timeScale(), 0);
    Key(KeyCode::kEscape);
    EXPECT_FALSE(Shows("Canvas/GameHUD/PausePopup"));
    EXPECT_TRUE(game().IsGameActive());

    PlayerController& hub = *scene.FindWithTag("Player")->GetComponent<PlayerController>();
    // Far more damage than the animal can bear, so one hit ends the run. The three seconds after
    // it give the popup time to appear.
    hub.ApplyDamage(100000);
    scene.Advance(3);
    ASSERT_TRUE(Shows("Canvas/GameHUD/GameOverPopup"));
    EXPECT_TRUE(Shows("Canvas/GameHUD/GameOverPopup/Panel/RestartButton"));
    EXPECT_FALSE(Shows("Canvas/GameHUD/GameOverPopup/Panel/RespawnButton"));
    Key(KeyCode::kEscape);
    EXPECT_FALSE(Application::QuitRequested()) << "only the menu quits";
    EXPECT_EQ(VellPrefs::GetInt("gameOverCount"), 1) << "the run was stored at death";

    // Read after the death, so that whatever the run itself earned stays out of the comparison.
    const std::int64_t points = MyDataController::GetMyPoints();
    Tap("Canvas/GameHUD/GameOverPopup/Panel/BonusPointsButton");
    ASSERT_TRUE(Shows("Canvas/AdPanel/Screen"));
    EXPECT_TRUE(game().soundManager->muted);
    // Longer than the video lasts, so by now it has closed by itself, paid out and given the sound
    // back.
    scene.Advance(5.5f);
    EXPECT_FALSE(Shows("Canvas/AdPanel/Screen"));
    EXPECT_FALSE(game().soundManager->muted);
    // The amount comes from the scene's own component, so the test follows a change to the reward
    // instead of repeating its number.
    const int amount = game().getPointsUI->watchVideoRewardAmount;
    EXPECT_EQ(MyDataController::GetMyPoints(), points + amount);
    ASSERT_NE(OnScreen(), nullptr);
    EXPECT_EQ(OnScreen()->message(),
              "You have earned " + std::to_string(amount) + " points by watching a video.");
    Tap("Canvas/Popup/Panel/Button");
    EXPECT_EQ(OnScreen(), nullptr);

    Tap("Canvas/GameHUD/GameOverPopup/Panel/RestartButton");
    // Frames only, with no Advance by seconds: the interstitial must still be on screen for the
    // checks below.
    scene.Step(2);
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr) << "a new run starts from a reloaded scene";
    EXPECT_TRUE(Shows("Canvas/MainMenu"));
    // The restart's interstitial plays on across the reload: the start-up did not run again.
    EXPECT_TRUE(AdsManager::Shared().IsShowing());
    EXPECT_TRUE(Shows("Canvas/AdPanel/Screen"));
    // This is the reloaded scene's sound manager, so the muting has to carry over to it even
    // though the advertisement began before it was loaded.
    EXPECT_TRUE(game().soundManager->muted);
}

TEST_F(MenuTest, TheBackKeyInTheMenuAsksThenQuits) {
    Key(KeyCode::kEscape);
    ASSERT_NE(OnScreen(), nullptr);
    EXPECT_FALSE(Application::QuitRequested());
    // The popup's button is the confirmation; the key alone must leave the quit request unset.
    Tap("Canvas/Popup/Panel/Button");
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace fp::content
