// The main menu's controller, page switcher, leaderboard button, back key and on-screen
// keyboard, on a small menu scene wired as the content wires it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceMemoryStore.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/QuestController.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/Popup.h"
#include "game/ui/menus/MainUI.h"
#include "game/ui/menus/MenuUI.h"
#include "game/ui/menus/OnScreenKeyboard.h"
#include "game/ui/menus/PageToggleGroupOld.h"
#include "game/ui/menus/RankingButton.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

// Unlike a bare Popup component, this one has a button with a label under it, linked through
// btnText, so a test can look at the popup and confirm it.
void BuildPopupTemplate(Entity& popup) {
    popup.AddComponent<RectTransform>();
    auto& component = popup.AddComponent<Popup>();
    Entity& button = CreateUiEntity(popup.scene(), "Button", &popup);
    button.AddComponent<Button>();
    component.btnText = CreateUiEntity(popup.scene(), "Text", &button).AddComponent<Text>();
}

class MainMenuTest : public StoreFixture {
protected:
    // Process-wide state is cleared before the scene is filled. The game controller is then linked
    // to the sound manager, canvas and HUD; the menu links are left to BuildMenu, because not all
    // tests need a menu.
    MainMenuTest() {
        GameController::ResetProcessState();
        AdsManager::Shared().Reset();
        Application::ResetQuit();
        // The scene reads keys from the fixture's own input object, which is how PressBack reaches
        // it.
        InputSystem::Of(scene).SetSource(&input);
        UiEventSystem::Of(scene);
        scene.resources().AddTemplate({"Popup", BuildPopupTemplate});
        game = &scene.CreateEntity("Game").AddComponent<GameController>();
        sound = &scene.CreateEntity("Sound").AddComponent<SoundManager>();
        game->soundManager = sound;
        Entity& canvas = CreateUiEntity(scene, "Canvas");
        game->uiCanvas = canvas.AddComponent<Canvas>();
        Entity& hud = CreateUiEntity(scene, "HUD", &canvas);
        hud.SetActive(false);
        game->gameUI = hud.AddComponent<GameUI>();
    }
    // The scene is emptied and stepped once, so that pending destruction is carried out before the
    // shared state is reset. The platform goes back to desktop because a test may have switched it
    // to a phone.
    ~MainMenuTest() override {
        scene.Load(nullptr);
        scene.Step(1);
        GameController::ResetProcessState();
        AdsManager::Shared().Reset();
        Application::ResetQuit();
        Platform::Set(PlatformKind::kDesktop);
    }

    // The menu as the content builds it: inactive while its widgets are authored.
    MainUI& BuildMenu() {
        // menuRoot has to be set before the Label calls below, since they parent their text to it.
        // The menu is returned inactive, so a test can prepare the store before showing it.
        menuRoot = &CreateUiEntity(scene, "MainMenu", &game->uiCanvas->entity());
        menuRoot->SetActive(false);
        auto& ui = menuRoot->AddComponent<MainUI>();
        menuRoot->AddComponent<MenuUI>();
        Entity& field = CreateUiEntity(scene, "Name", menuRoot);
        ui.usernameInputField = field.AddComponent<InputField>();
        ui.gameTitleText = Label("Title");
        ui.lastScoreText = Label("Last");
        ui.bestScoreText = Label("Best");
        ui.totalKillsText = Label("Kills");
        ui.averageScoreText = Label("Average");
        ui.levelText = Label("Level");
        ui.pointsText = Label("Points");
        Entity& reset = CreateUiEntity(scene, "Reset", menuRoot);
        reset.AddComponent<Image>();
        ui.resetBossesButton = reset.AddComponent<Button>();
        // Tests look this child up by the name ResetText to check that the label is greyed along
        // with the button's image.
        CreateUiEntity(scene, "ResetText", &reset).AddComponent<Text>();
        Entity& badge = CreateUiEntity(scene, "Badge", menuRoot);
        badge.AddComponent<Image>();
        ui.flashingHighScore = badge.AddComponent<FlashUIElement>();
        // The controller needs both links: the menu component and the object that is switched on
        // and off.
        game->mainUI = ui;
        game->menuUIObj = menuRoot;
        return ui;
    }
    // Activates the menu and steps once, so that work done on the first update has run as well as
    // work done on enabling.
    void ShowMenu() {
        menuRoot->SetActive(true);
        scene.Step(1);
    }
    Text* Label(const std::string& name) {
        return &CreateUiEntity(scene, name, menuRoot).AddComponent<Text>();
    }
    // The key is held for one step and released for another, so each call counts as a fresh press;
    // without the release, a second call would look like one long hold.
    void PressBack() {
        input.KeyDown(KeyCode::kEscape);
        scene.Step(1);
        input.KeyUp(KeyCode::kEscape);
        scene.Step(1);
    }
    // Null while no popup is standing.
    Popup* OnScreen() { return Popup::OnScreen(scene); }

    Scene scene;
    ScriptedInput input;
    GameController* game = nullptr;
    SoundManager* sound = nullptr;
    Entity* menuRoot = nullptr;
};

TEST_F(MainMenuTest, TheMenuShowsTheStoredStatisticsNameAndPoints) {
    MainUI& ui = BuildMenu();
    // There is no step here: the statistics have to be filled in by the activation alone.
    menuRoot->SetActive(true);
    EXPECT_EQ(ui.lastScoreText->text, "0") << "no stored scores read 0";
    EXPECT_EQ(ui.levelText->text, "1");
    // Hiding and showing the menu again makes it read the store anew, so the values written in
    // between must appear.
    menuRoot->SetActive(false);

    // The two games give a last score of 800, a best of 1200 that the lower second score must not
    // replace, and 7 + 3 = 10 kills.
    MyDataController::UpdateScore(1200, 7);
    MyDataController::UpdateScore(800, 3);
    MyDataController::IncrementPoints(12345);
    MyDataController::SetMyName("Fang");
    ShowMenu();
    EXPECT_EQ(ui.lastScoreText->text, "800");
    EXPECT_EQ(ui.bestScoreText->text, "1200");
    EXPECT_EQ(ui.totalKillsText->text, "10");
    EXPECT_EQ(ui.averageScoreText->text, std::to_string(MyDataController::GetAverageScore()));
    EXPECT_EQ(ui.levelText->text, "13");
    EXPECT_EQ(ui.pointsText->text, "12,345 AP");
    EXPECT_EQ(ui.usernameInputField->text(), "Fang");
    EXPECT_EQ(ui.gameTitleText->text, "Frostpaw");

    MyDataController::IncrementPoints(1000);  // bought or earned on another page
    // The menu is not enabled again here, so only its regular update can bring the points from
    // 12,345 to 13,345.
    scene.Step(1);
    EXPECT_EQ(ui.pointsText->text, "13,345 AP") << "the points stay in view as they change";
}

TEST_F(MainMenuTest, StatisticsShowDotsUntilTheMenuIsFirstEnabled) {
    MainUI& ui = BuildMenu();
    // Only the component is disabled, so activating its entity creates the menu without enabling
    // it, and the placeholder dots stay visible.
    ui.SetEnabled(false);  // created, not yet enabled
    menuRoot->SetActive(true);
    EXPECT_EQ(ui.lastScoreText->text, "...");
    EXPECT_EQ(ui.bestScoreText->text, "...");
    // Enabling the component is what replaces the dots with stored values.
    ui.SetEnabled(true);
    EXPECT_EQ(ui.lastScoreText->text, "0");
}

TEST_F(MainMenuTest, ANewBestScoreFlashesTheBadgeWithoutEnd) {
    MainUI& ui = BuildMenu();
    MyDataController::UpdateScore(500, 1);
    // A precondition: the first score in an empty store counts as a new best, without which the
    // badge would have no reason to flash.
    ASSERT_TRUE(MyDataController::IsMyNewHighestScore());
    ShowMenu();
    for (int i = 0; i < 600; ++i) scene.Step(1);  // ten seconds
    // A flash with a fixed count switches its entity off when it ends, so the badge still being
    // active and flashing after ten seconds shows that no end was reached.
    EXPECT_TRUE(ui.flashingHighScore->entity().activeSelf());
    EXPECT_TRUE(ui.flashingHighScore->IsFlashing());
}

TEST_F(MainMenuTest, ABlankOrUncleanNameEditKeepsOrCleansTheStoredName) {
    MainUI& ui = BuildMenu();
    MyDataController::SetMyName("Fang");
    ShowMenu();
    InputField& field = *ui.usernameInputField;
    struct Case {
        std::string typed, stored;
    };
    // The cases build on one another. The two blank edits come first, while the stored name is
    // still Fang, and must leave it alone. The third loses its outer spaces and its inner tab,
    // giving SnowPaw, and the last replaces that with a plain name.
    for (const Case& c : {Case{"   ", "Fang"}, Case{"\xe3\x80\x80\xc2\xa0", "Fang"},
                          Case{" Snow\tPaw ", "SnowPaw"}, Case{"Ice", "Ice"}}) {
        field.Focus();
        field.SetText(c.typed);
        // Ending the edit is what stores the name; the checks follow directly, with no step
        // between.
        field.EndEdit();
        EXPECT_EQ(MyDataController::GetMyName(), c.stored) << c.typed;
        EXPECT_EQ(field.text(), c.stored) << "the field shows what was stored";
    }
}

// Records which keys are written, in order, over a memory store.
class RecordingStore final : public PreferenceStore {
public:
    // Deletions are logged as writes too, so a flag cleared by removing its key still has a place
    // in the order. DeleteAll and Save leave no entry.
    std::vector<std::string> writes;
    int GetInt(const std::string& k, int d) override { return inner.GetInt(k, d); }
    // The comma joins two actions into one statement: the key is logged, then the value is passed
    // on to the memory store.
    void SetInt(const std::string& k, int v) override { writes.push_back(k), inner.SetInt(k, v); }
    float GetFloat(const std::string& k, float d) override { return inner.GetFloat(k, d); }
    void SetFloat(const std::string& k, float v) override { writes.push_back(k), inner.SetFloat(k, v); }
    std::string GetString(const std::string& k, const std::string& d) override {
        return inner.GetString(k, d);
    }
    void SetString(const std::string& k, const std::string& v) override {
        writes.push_back(k), inner.SetString(k, v);
    }
    bool HasKey(const std::string& k) override { return inner.HasKey(k); }
    void DeleteKey(const std::string& k) override { writes.push_back(k), inner.DeleteKey(k); }
    void DeleteAll() override { inner.DeleteAll(); }
    bool Save() override { return inner.Save(); }
    std::vector<PreferenceEntry> Entries() const override { return inner.Entries(); }

private:
    MemoryPreferenceStore inner;
};

TEST_F(MainMenuTest, TheBossResetClearsFlagsAndQuestBeforeWithdrawingTheOffer) {
    auto owned = std::make_unique<RecordingStore>();
    // Ownership moves to Preferences two lines down, so this reference is the way to the log
    // afterwards. It stays valid until another store is installed at the end of the test.
    RecordingStore& store = *owned;
    // The store that was in use is taken out and kept, to be put back once the test is done.
    auto previous = Preferences::ReleaseShared();
    Preferences::SetShared(std::move(owned));
    const BossType bosses[] = {BossType::kMammoth, BossType::kDragon, BossType::kWolf,
                               BossType::kSabertooth};
    std::vector<std::string> bossKeys;
    for (BossType boss : bosses) {
        for (bool super : {false, true}) {
            MyDataController::DefeatBoss(boss, super);
            // The last key DefeatBoss wrote is taken as that boss's flag, so the test needs no key
            // names of its own. Four bosses, each normal and super, give eight keys.
            bossKeys.push_back(store.writes.back());
        }
    }
    MyDataController::ActivateResetBosses();
    // The key behind the reset offer is learned in the same way.
    const std::string offerKey = store.writes.back();
    {
        MainUI& ui = BuildMenu();
        ShowMenu();
        EXPECT_TRUE(ui.resetBossesButton->interactable());
        // The log is emptied so that it holds only what the click writes, and positions in it
        // count from the start of the reset.
        store.writes.clear();
        ui.resetBossesButton->Click();

        // Gives the position of a key's first write, or the size of the log if it was not written
        // at all.
        const auto at = [&](const std::string& key) {
            return std::find(store.writes.begin(), store.writes.end(), key) - store.writes.begin();
        };
        // Rules out the not-found value for the offer. The comparisons below then prove two things
        // at once: a boss key that was never written would yield the log's size and fail to be
        // less than the offer's position.
        ASSERT_LT(at(offerKey), static_cast<long>(store.writes.size()));
        // With the offer withdrawn last, a reset cut short part-way leaves the offer standing, so
        // the player can press the button again.
        EXPECT_EQ(at(offerKey), static_cast<long>(store.writes.size()) - 1) << "the offer goes last";
        EXPECT_LT(at(QuestController::kCurrentQuestIndexKey), at(offerKey));
        for (const std::string& key : bossKeys) EXPECT_LT(at(key), at(offerKey));
        for (BossType boss : bosses) {
            EXPECT_FALSE(MyDataController::IsBossDefeated(boss, false));
            EXPECT_FALSE(MyDataController::IsBossDefeated(boss, true));
        }
        // The default of -1 tells a missing quest index from a stored one.
        EXPECT_EQ(store.GetInt(QuestController::kCurrentQuestIndexKey, -1),
                  QuestController::kFirstBossQuest);
        EXPECT_FALSE(MyDataController::CanResetBosses());
        // The button greys itself straight after the click, without a step or a new showing of the
        // menu.
        EXPECT_FALSE(ui.resetBossesButton->interactable());
        EXPECT_EQ(ui.resetBossesButton->GetComponent<Image>()->color, ui.disabledColor);
        EXPECT_EQ(ui.resetBossesButton->entity().FindChild("ResetText")->GetComponent<Text>()->color,
                  ui.disabledColor);
        // The scene is emptied while the recording store is still installed, so whatever the
        // objects write on their way out goes there and not into the fixture's store.
        scene.Load(nullptr);
        scene.Step(1);
    }
    // Installing the earlier store ends the recording one's life, so the store reference must not
    // be used beyond this line.
    Preferences::SetShared(std::move(previous));
}

TEST_F(MainMenuTest, TheResetButtonIsGreyUntilTheGameIsWon) {
    MainUI& ui = BuildMenu();
    ShowMenu();
    EXPECT_FALSE(ui.resetBossesButton->interactable());
    EXPECT_EQ(ui.resetBossesButton->GetComponent<Image>()->color, ui.disabledColor);
    MyDataController::ActivateResetBosses();
    // The offer was switched on while the menu was already showing, so the button is told to look
    // at the store again.
    ui.UpdateResetButton();
    EXPECT_TRUE(ui.resetBossesButton->interactable());
    EXPECT_EQ(ui.resetBossesButton->GetComponent<Image>()->color, Color::White());
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuittingAndOnlyWhileTheMenuShows) {
    BuildMenu();
    ShowMenu();
    PressBack();
    ASSERT_NE(OnScreen(), nullptr) << "the key asks first";
    EXPECT_EQ(OnScreen()->message(), MenuUI::kQuitQuestion);
    EXPECT_FALSE(Application::QuitRequested());
    // While the question stands, the back key answers it with a no instead of opening another one.
    PressBack();
    EXPECT_EQ(OnScreen(), nullptr) << "a second back key cancels";
    EXPECT_FALSE(Application::QuitRequested());

    PressBack();
    ASSERT_NE(OnScreen(), nullptr);
    // Pressing the popup's own button is the yes, and only that requests the quit.
    OnScreen()->OnButtonPressed();
    EXPECT_TRUE(Application::QuitRequested());
    // The request is process-wide and would stay set, so it is cleared before the check with the
    // menu hidden; the step lets the answered popup go.
    Application::ResetQuit();
    scene.Step(1);

    // MenuUI sits on this object, so switching it off also stops it from answering the back key.
    menuRoot->SetActive(false);  // a game runs
    PressBack();
    EXPECT_EQ(OnScreen(), nullptr);
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(MainMenuTest, WhileTheNameIsTypedTheBackKeyOnlyEndsTheTyping) {
    MainUI& ui = BuildMenu();
    ShowMenu();
    // Focus has to be in the field before the key goes down, because it decides whether the key
    // ends the typing or asks about quitting.
    ui.usernameInputField->Focus();
    ASSERT_TRUE(ui.usernameInputField->isFocused());
    PressBack();
    EXPECT_FALSE(ui.usernameInputField->isFocused());
    EXPECT_EQ(OnScreen(), nullptr);
}

TEST_F(MainMenuTest, PagesFollowTheirTogglesWithOneTapPerSwitch) {
    Entity& root = CreateUiEntity(scene, "Menu");
    // The root stays inactive until pages, toggles and map are linked, so the switcher starts with
    // the complete set.
    root.SetActive(false);
    auto& group = root.AddComponent<ToggleGroup>();
    auto& switcher = root.AddComponent<PageToggleGroupOld>();
    std::vector<Toggle*> toggles;
    for (const char* name : {"play", "map", "settings"}) {
        Entity& page = CreateUiEntity(scene, name);
        switcher.pages.emplace_back(page);
        Toggle& toggle = CreateUiEntity(scene, std::string(name) + "Tab", &root).AddComponent<Toggle>();
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    // The first page is chosen without notifying anyone, so the starting selection is not a tap by
    // the player.
    toggles[0]->SetIsOnWithoutNotify(true);
    Entity& miniMap = CreateUiEntity(scene, "MiniFullMap");
    switcher.miniFullMap = miniMap;
    root.SetActive(true);
    scene.Step(1);
    // Writes the pages as one digit each, 1 for shown, and adds "+map" when the mini map's full
    // view is active. With the map tab on this reads "010+map".
    auto shown = [&] {
        std::string s;
        for (auto& page : switcher.pages) s += page->activeSelf() ? "1" : "0";
        return s + (miniMap.activeSelf() ? "+map" : "");
    };
    EXPECT_EQ(shown(), "100");
    // The count is taken after the set-up, so only the switch below is measured.
    const int taps = sound->buttonTapCount;
    // Turning this toggle on makes the group turn the first one off, so two toggles change. The
    // tap must still be counted once, not once for each change.
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(shown(), "010+map");
    EXPECT_EQ(sound->buttonTapCount, taps + 1);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(shown(), "001");
}

TEST_F(MainMenuTest, TheLeaderboardButtonBecomesComingSoonUnlessItStartsDisabled) {
    for (bool interactable : {true, false}) {
        Entity& e = CreateUiEntity(scene, "Ranking");
        // The button's interactable state has to be set before RankingButton comes alive, since
        // what it does depends on the state it finds then.
        e.SetActive(false);
        auto& image = e.AddComponent<Image>();
        auto& button = e.AddComponent<Button>();
        button.SetInteractable(interactable);
        Text& text = CreateUiEntity(scene, "Text", &e).AddComponent<Text>();
        text.text = "Leaderboard";
        text.bestFit = true;
        text.fontSize = 30;
        auto& ranking = e.AddComponent<RankingButton>();
        ranking.mainText = text;
        ranking.dimImages.emplace_back(image);
        e.SetActive(true);
        scene.Step(1);
        EXPECT_FALSE(button.interactable());
        if (interactable) {
            EXPECT_EQ(text.text, "Coming\nSoon");
            // Best fit is switched off as well, because it would otherwise choose a size of its
            // own in place of the fixed 18.
            EXPECT_FALSE(text.bestFit);
            EXPECT_EQ(text.fontSize, 18);
            EXPECT_FLOAT_EQ(text.color.a, 0.5f);
            EXPECT_FLOAT_EQ(image.color.a, 0.5f);
        } else {
            // A button that starts out disabled keeps its words and full alpha; RankingButton
            // leaves its look alone.
            EXPECT_EQ(text.text, "Leaderboard");
            EXPECT_FLOAT_EQ(image.color.a, 1);
        }
    }
}

TEST_F(MainMenuTest, TheRateAddressFollowsThePlatformAndSystemVersion) {
    struct Case {
        PlatformKind platform;
        std::string version;
        std::string starts;
    };
    // On the iPhone the address changes at system version 7. Version 17.0 is there to catch a
    // comparison by first digit, where 1 would count as less than 7. A version that can't be read
    // gets the same address as an old one.
    const Case cases[] = {
        {PlatformKind::kDesktop, "", ""},
        {PlatformKind::kAndroid, "", "https://play.google.com/store/apps/details?id="},
        {PlatformKind::kIPhone, "iPhone OS 7.1", "https://apps.apple.com/app/id"},
        {PlatformKind::kIPhone, "iPhone OS 17.0", "https://apps.apple.com/app/id"},
        {PlatformKind::kIPhone, "iPhone OS 6.1", "https://itunes.apple.com/WebObjects/"},
        {PlatformKind::kIPhone, "unknown", "https://itunes.apple.com/WebObjects/"},
    };
    for (const Case& c : cases) {
        const std::string url = MainUI::GetRateURL(c.platform, c.version);
        EXPECT_EQ(url.substr(0, c.starts.size()), c.starts) << c.version;
        // An empty prefix matches any address, so the check above proves nothing for the desktop;
        // this one makes sure it gets no address at all.
        EXPECT_EQ(url.empty(), c.starts.empty()) << c.version;
        if (!url.empty()) {
            // The opener keeps its own rule about which addresses may be opened, and each address
            // offered here has to pass it.
            EXPECT_TRUE(UrlOpener::IsAllowed(url));
        }
    }
}

TEST_F(MainMenuTest, ThePhoneKeyboardTypesTheNameAndDoneStoresIt) {
    MainUI& ui = BuildMenu();
    InputField& field = *ui.usernameInputField;
    auto& keyboard = field.entity().AddComponent<OnScreenKeyboard>();
    keyboard.field = field;
    keyboard.keys = CreateUiEntity(scene, "Keys", &field.entity());
    // The keys start hidden, so that they only appear when the keyboard shows them.
    keyboard.keys->SetActive(false);
    MyDataController::SetMyName("Fang");
    ShowMenu();

    field.Focus();
    scene.Step(1);
    EXPECT_FALSE(keyboard.IsShowing()) << "a desktop has a keyboard of its own";
    // Editing ends before the platform changes, so the next Focus begins a new edit on the phone.
    field.EndEdit();

    Platform::Set(PlatformKind::kAndroid);
    field.Focus();
    scene.Step(1);
    EXPECT_TRUE(keyboard.IsShowing());
    // Four backspaces remove the stored "Fang" and leave the field empty, which is the state that
    // makes the next letter upper case.
    for (int i = 0; i < 4; ++i) keyboard.Backspace();
    // The "s" goes into an empty field and becomes "S"; the letters after it stay as typed, and
    // the space and digit are accepted too.
    for (const char* key : {"s", "n", "o", "w", " ", "2"}) keyboard.Type(key);
    EXPECT_EQ(field.text(), "Snow 2") << "the first letter of an empty name is upper case";
    // Removing the "2" leaves "Snow " with a trailing space. Done ends the edit, and the stored
    // name comes out as "Snow" because storing cleans off the space.
    keyboard.Backspace();
    keyboard.Done();
    // The keyboard is given one step to notice that the typing has ended before it is expected to
    // be hidden.
    scene.Step(1);
    EXPECT_FALSE(keyboard.IsShowing());
    EXPECT_EQ(MyDataController::GetMyName(), "Snow");
}

}  // namespace
}  // namespace fp::test
