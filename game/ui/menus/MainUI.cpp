/*
 * Fills the main menu with the player's name, scores, level and points from the store, and answers
 * its buttons. Enabling refreshes everything shown, while a frame only rechecks the points. The
 * creature and points buttons change page by switching a toggle on; the others start a game, open
 * the rating page or the leaderboard, or reset the bosses. Handlers are added in OnCreate and
 * taken back in OnDestroy.
 */
#include "game/ui/menus/MainUI.h"

#include "engine/core/Entity.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBelow.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/NumberFormat.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/GameData.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/QuestController.h"
#include "game/services/VellGameCenter.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/ui/hud/GameUI.h"

namespace fp {
namespace {

void SetText(const Ref<Text>& text, const std::string& words) {
    if (Text* t = text.Get()) t->text = words;
}

}  // namespace

void MainUI::OnCreate() {
    if (InputField* field = usernameInputField.Get()) field->onEndEdit.Add(this, &MainUI::OnNameEdited);
    // The dots stand in these texts until UpdateScores writes the numbers.
    for (const Ref<Text>* text : {&lastScoreText, &bestScoreText, &totalKillsText, &averageScoreText,
                                  &levelText}) {
        SetText(*text, "...");
    }
    // Hidden from the start; UpdateScores calls Flash on it only when the store reports a new
    // highest score.
    if (FlashUIElement* badge = flashingHighScore.Get()) badge->entity().SetActive(false);
    if (Button* reset = resetBossesButton.Get()) reset->onClick.Add(this, &MainUI::OnResetBossesPressed);
}

// Takes back both handlers from OnCreate, so neither widget calls into a destroyed menu.
void MainUI::OnDestroy() {
    if (InputField* field = usernameInputField.Get())
        field->onEndEdit.Remove(this, &MainUI::OnNameEdited);
    if (Button* reset = resetBossesButton.Get())
        reset->onClick.Remove(this, &MainUI::OnResetBossesPressed);
}

void MainUI::OnEnable() {
    UpdateLocalData();
    UpdateScores();
    UpdateResetButton();
    ShowPoints();
}

void MainUI::OnFrame() { ShowPoints(); }

void MainUI::UpdateLocalData() {
    // Set without notifying, so filling the field from the store is not taken for a change by the
    // player.
    if (InputField* field = usernameInputField.Get())
        field->SetTextWithoutNotify(MyDataController::GetMyName());
    SetText(gameTitleText, gameTitle);
}

void MainUI::UpdateScores() {
    SetText(lastScoreText, std::to_string(MyDataController::GetMyLastScore()));
    SetText(bestScoreText, std::to_string(MyDataController::GetMyHighestScore()));
    SetText(totalKillsText, std::to_string(MyDataController::GetMyTotalKills()));
    SetText(averageScoreText, std::to_string(MyDataController::GetAverageScore()));
    // The level is not read from the store but worked out from the current points by
    // GameUI::LevelFor.
    SetText(levelText, std::to_string(GameUI::LevelFor(MyDataController::GetMyPoints())));
    if (MyDataController::IsMyNewHighestScore()) {
        if (FlashUIElement* badge = flashingHighScore.Get()) badge->Flash(0.25f, -1, "");
    }
}

// Points change on other pages (purchases, rewards): the total is refreshed when it moves.
void MainUI::ShowPoints() {
    const std::int64_t points = MyDataController::GetMyPoints();
    // This runs every frame, so the text is rebuilt only when the total differs from the last one
    // shown. A drop from 500 to 400 writes the text once, and later frames at 400 return here.
    if (points == shownPoints_ && pointsText) return;
    shownPoints_ = points;
    SetText(pointsText, FormatPoints(points) + " AP");
}

void MainUI::UpdateResetButton() {
    Button* button = resetBossesButton.Get();
    if (!button) return;
    // One answer from the store drives both the button and the tint of what lies below it, so the
    // look and the behaviour agree.
    const bool available = MyDataController::CanResetBosses();
    button->SetInteractable(available);
    SetColorBelow(button->entity(), available ? Color::White() : disabledColor);
}

// The event's text is unused, because EndUsernameEditing reads the field itself.
void MainUI::OnNameEdited(const std::string& /*text*/) {
    if (InputField* field = usernameInputField.Get()) EndUsernameEditing(*field);
}

void MainUI::EndUsernameEditing(InputField& inputField) {
    MyDataController::SetMyName(inputField.text());
    // The name is read back after storing, so the field shows what the store holds even if that
    // differs from what was typed.
    inputField.SetTextWithoutNotify(MyDataController::GetMyName());
}

void MainUI::OnResetBossesPressed() {
    PlayButtonTap();
    // The flags and the quest index go first and the offer last: a stop in between leaves the
    // reset still offered, so it can be finished, instead of beaten bosses and no offer.
    for (BossType boss : {BossType::kMammoth, BossType::kDragon, BossType::kWolf, BossType::kSabertooth}) {
        // Both values of the second argument are needed for each boss, which makes eight resets
        // for the four bosses.
        MyDataController::ResetBoss(boss, false);
        MyDataController::ResetBoss(boss, true);
    }
    QuestController::ResetBossesQuest();
    MyDataController::DeactivateResetBosses();
    // Asks the store again now that the offer is withdrawn, so the button follows the stored
    // state.
    UpdateResetButton();
}

void MainUI::OnCreaturePressed() {
    PlayButtonTap();
    // The character editor is a page of this menu: showing it is switching to its page.
    if (Toggle* toggle = creatureToggle.Get()) toggle->SetIsOn(true);
}

void MainUI::OnOfflineGamePressed() {
    PlayButtonTap();
    if (GameController* game = GameController::SharedController()) game->StartGame();
}

void MainUI::OnGetPointsPressed() {
    PlayButtonTap();
    if (Toggle* toggle = getPointsToggle.Get()) toggle->SetIsOn(true);
}

void MainUI::OnRateUsPressed() {
    PlayButtonTap();
    const std::string url = GetRateURL(Platform::Current(), kPhoneSystemVersion);
    // The desktop gets an empty address, and then nothing is opened.
    if (!url.empty()) UrlOpener::Open(url);
}

void MainUI::OnRankingPressed() {
    PlayButtonTap();
    // Other platforms stop here, after the tap, without a leaderboard.
    if (Platform::Current() != PlatformKind::kIPhone) return;
    if (VellGameCenter* leaderboard = VellGameCenter::Shared()) leaderboard->ShowLeaderboard("");
}

// Picks the rating address for the platform. The version matters only on the iPhone, where a major
// number of 7 or more gets the newer store address.
std::string MainUI::GetRateURL(PlatformKind platform, const std::string& iosVersion) {
    switch (platform) {
        case PlatformKind::kAndroid:
            return std::string("https://play.google.com/store/apps/details?id=") +
                   GameData::googlePackageName;
        case PlatformKind::kIPhone: {
            // Works on a copy with every "iPhone OS " removed: "iPhone OS 17.0" becomes "17.0",
            // and a bare "17.0" stays as it is.
            std::string version = iosVersion;
            const std::string prefix = "iPhone OS ";
            for (std::size_t at = version.find(prefix); at != std::string::npos;
                 at = version.find(prefix))
                version.erase(at, prefix.size());
            // The whole major number: "17.0" is past 7, not "1".
            int major = -1;
            // Gathers the leading digits: "17.0" gives 1, then 1 * 10 + 7 = 17, and the dot ends
            // it. With no leading digit, as in an empty version, major stays -1 and the older
            // address is chosen. The limit stops the loop once major reaches 1000, so a long run
            // of digits cannot overflow the int.
            for (std::size_t i = 0; i < version.size() && version[i] >= '0' && version[i] <= '9' &&
                                    major < 1000;
                 ++i)
                major = (major < 0 ? 0 : major * 10) + (version[i] - '0');
            if (major >= 7)
                return std::string("https://apps.apple.com/app/id") + GameData::appleId;
            return std::string("https://itunes.apple.com/WebObjects/MZStore.woa/wa/"
                               "viewContentsUserReviews?type=Purple+Software&id=") +
                   GameData::appleId;
        }
        case PlatformKind::kDesktop:
            break;
    }
    // Reached by the desktop and by any value the switch does not name; callers take the empty
    // string as no page to open.
    return "";
}

}  // namespace fp
