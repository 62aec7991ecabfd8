#pragma once
// The in-game HUD: the health, hunger and thirst meters, the stamina, eat and level bars, the
// points, level and mushroom texts and the HUD's buttons. Every frame it drains hunger and thirst,
// refills thirst while the animal drinks, fills the eat bar and spends or recovers stamina; it
// turns its buttons into the player's commands, shows what the player reports, warns when a
// meter runs low and runs the death sequence. One per scene, reached through GameController.
//
// The meters and bars advance by scaled frame time, so a paused game (time scale 0) holds them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/common/GameTypes.h"

namespace fp {

class Button;
class DecreasingSlider;
class FadingText;
class FlashUIElement;
class FullScreenMap;
class GameOverPopup;
class Minimap;
class PausePopup;
class RideAskPopup;
class PlayerController;
class PortalButton;
class ProgressBar;
class Text;

class GameUI : public Component {
public:
    // --- Authored ---
    bool isDrinkingEnabled = true;
    bool isEatingEnabled = true;
    Ref<Button> invinciblityButton, iceBallButton, fireBallsButton, electricityButton;
    // The charge count shown on each spell button, by MagicType; any may be unset.
    std::array<Ref<Text>, 4> magicCountTexts;
    Ref<Button> pauseButton, drinkButton, eatButton, mushroomButton, highFlyButton;
    Ref<DecreasingSlider> healthSlider, hungerSlider, thirstSlider;
    Ref<ProgressBar> staminaBar;
    Ref<ProgressBar> levelProgressBar;
    Ref<ProgressBar> eatProgressBar;
    Ref<Text> levelText, currencyText, mushroomCounterText, newPlayerEntryText;
    Ref<FadingText> questText;
    Ref<FlashUIElement> flashingMsgText;
    Ref<Entity> gameMiniMapObj;
    Ref<Minimap> inGameMiniMap;
    Ref<PausePopup> pausePopup;
    Ref<GameOverPopup> gameOverPopup;
    Ref<FullScreenMap> fullScreenMap;
    Ref<PortalButton> portButton;
    Ref<Entity> mushroomArrow;
    Ref<RideAskPopup> rideAskPopup;

    // --- Per-frame rates (fill or meter fraction per second of game time) ---
    static constexpr float kDrinkRate = 0.05f;
    static constexpr float kThirstRate = 0.001f;
    static constexpr float kHungerRate = 0.002f;
    static constexpr float kEatRate = 0.5f;
    static constexpr float kMealValue = 0.3f;
    static constexpr float kFastRunCost = 0.15f;
    static constexpr float kStaminaRecovery = 0.05f;
    static constexpr float kHealthRefillShare = 0.3f;

    // --- Set-up, by the game start ---
    // Subscribes to the player's events and points the port button at it; the name is not used.
    void AssignPlayer(PlayerController* player, const std::string& onlinePlayerName);
    void Init(float healthVal, float attackVal, float staminaVal,
              const std::vector<Ref<Transform>>& portPlaces, int spawnIndex);

    // --- Called by the rest of the game ---
    // Stores the run's score and kills, once per run whoever asks (death, quitting).
    void UpdateScores();
    // Points that do not refresh the level display (a lit bonfire).
    void IncreasePoints(int points);
    void RefillHunger();
    void UpdateMushroomCount();
    void ShowFlashingMessage(const std::string& message, float duration, int loops);
    void ShowQuestTitle(const std::string& title);
    bool IsInGamePanelShowing() const { return isInGameUpgradesPanelShowing_; }
    // The level a point total reaches: 1 with no points, then one more per 1000 points (the menu
    // shows it too).
    static int LevelFor(std::int64_t points);
    int GetLevel() const;
    void UpdateGameplayCurrencyText();
    // Spell buttons, level (with "Level Up!!!" after the first display) and points.
    void UpdateUI();

    // --- Controls: press and release actions of the HUD's buttons ---
    // Ignored without charges left.
    void OnMagicPressed(MagicType magicType);
    // Ignored once the animal is dead.
    void OnPausePressed();
    void OnMushroomPressed();
    void OnFastRunPressed();
    void OnFastRunReleased();
    void OnJumpPressed();
    void OnAttackPressed();
    void OnDrinkPressed();
    void OnDrinkReleased();
    void OnEatPressed();
    void OnEatReleased();
    void OnMapPressed();
    // Closes the full-screen map or the in-game upgrades panel and resumes the game.
    void OnFullScreenMapClosePressed();
    void OnUpgradesPressed();
    void OnStartHighFly();
    void OnEndHighFly();

    // --- The player's events ---
    void ShowDrinkButton(bool show);
    void ShowEatButton(bool show);
    void UpdateHealth(int damage);
    void ReceiveReward(int points, const std::string& killedUsername);
    void OnPortComplete();
    void OnPlayerDeath();

    // --- The meters' events ---
    void SliderEmpty();
    void HealthSliderLessThan20();
    void WaterSliderLessThan30();
    void HungerSliderLessThan30();

    // --- What the HUD is doing ---
    PlayerController* player() const { return player_.Get(); }
    bool IsGameOver() const { return isGameOver_; }
    int CurrentScore() const { return currentScore_; }
    int CurrentKills() const { return currentKills_; }
    int LastLevel() const { return lastLevel_; }
    bool IsDrinking() const { return isDrinkButtonPressed_; }
    bool IsEatButtonPressed() const { return isEatButtonPressed_; }
    bool CanRunFast() const { return canRunFast_; }
    bool IsDrinkHeld() const { return canDrink_; }
    bool AreScoresStored() const { return scoresStored_; }
    float AttackValue() const { return attackVal_; }
    float StaminaValue() const { return staminaVal_; }

    static constexpr const char* kLevelUpMessage = "Level Up!!!";
    static constexpr const char* kPortedMessage = "Ported!!";
    static constexpr const char* kEnergyLowMessage = "Energy Low,\nHunt Now!";
    static constexpr const char* kThirstyMessage = "Your Character is getting thirsty!";
    static constexpr const char* kHungryMessage = "Your Character is getting hungry!";
    static constexpr float kMessageDuration = 0.25f;
    static constexpr int kMessageLoops = 4;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void UpdateThirstAndHunger(float dt);
    void UpdateEatBar(float dt);
    void UpdateFastRunAndDrinking(float dt);
    void RecoverStamina(float dt);
    void CheckBackKey();
    void Flash(const char* message);
    void PlayTapSound();
    bool CanAddFreeMushroom() const;
    void WireButtons();
    void UnsubscribePlayerEvents(PlayerController& hub, bool portComplete);
    void UnsubscribeMeters();
    static void SetActive(Button* button, bool active);

    Ref<PlayerController> player_;
    float healthRefillValue_ = 0;
    float attackVal_ = 0;
    float staminaVal_ = 0;
    bool isDrinkButtonPressed_ = false;
    bool isEatButtonPressed_ = false;
    bool canRunFast_ = false;
    bool canDrink_ = false;
    bool isGameOver_ = false;
    bool isInGameUpgradesPanelShowing_ = false;
    bool scoresStored_ = false;
    bool buttonsWired_ = false;
    int lastLevel_ = -1;
    int currentScore_ = 0;
    int currentKills_ = 0;
};

}  // namespace fp
