#pragma once
// The main menu's controller: the game's title, the player's editable name, the last, best and
// average scores, the kills and the level, the points always in view, the new-best badge, the
// boss reset once the game has been won, and the actions of the menu's buttons (a new game, the
// animal and points pages, rating, the leaderboard).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/platform/Platform.h"

namespace fp {

class Button;
class CharacterEditor;
class FlashUIElement;
class InputField;
class Text;
class Toggle;

class MainUI : public Component {
public:
    // --- Authored ---
    Ref<InputField> usernameInputField;
    Ref<Text> gameTitleText;
    std::string gameTitle = "Frostpaw";
    Ref<Text> lastScoreText, bestScoreText, totalKillsText;
    Ref<Text> averageScoreText, levelText, pointsText;  // optional
    Ref<Toggle> getPointsToggle;
    Ref<Toggle> creatureToggle;  // the animal page's toggle
    Ref<Button> resetBossesButton;
    Ref<FlashUIElement> flashingHighScore;
    Ref<CharacterEditor> characterEditor;
    Color disabledColor{0.45f, 0.45f, 0.50f, 0.6f};

    void UpdateLocalData();
    void UpdateScores();
    void UpdateResetButton();
    // Stores the field's name (cleaned; a blank one keeps the old) and shows what was stored.
    void EndUsernameEditing(InputField& inputField);
    void OnResetBossesPressed();

    void OnCreaturePressed();
    void OnOfflineGamePressed();
    void OnGetPointsPressed();
    void OnRateUsPressed();
    void OnRankingPressed();

    // The app's store page for this platform; empty on the desktop. `iosVersion` is the phone's
    // system version text ("iPhone OS 7.1"): from 7 on the app page, before it the review page.
    static std::string GetRateURL(PlatformKind platform, const std::string& iosVersion);
    // What the emulated phone reports as its system version.
    static constexpr const char* kPhoneSystemVersion = "iPhone OS 17.0";

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void OnNameEdited(const std::string& text);
    void ShowPoints();

    std::int64_t shownPoints_ = -1;
};

}  // namespace fp
