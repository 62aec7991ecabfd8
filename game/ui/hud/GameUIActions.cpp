// The HUD's button actions, its handling of the player's and the meters' events, the message
// lines, the death sequence and the back key.
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/companions/TamedAnimal.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/player/PlayerController.h"
#include "game/quests/MiniQuest.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/FadingText.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/ui/hud/FullScreenMap.h"
#include "game/ui/hud/GameOverPopup.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PausePopup.h"
#include "game/ui/hud/Popup.h"

namespace fp {
namespace {

// The result is null when there is no controller yet or it has no sound manager, so callers test
// it and the HUD goes on silently.
SoundManager* Sound() {
    GameController* game = GameController::SharedController();
    return game ? game->soundManager.Get() : nullptr;
}

void SetGameActive(bool active) {
    if (GameController* game = GameController::SharedController()) game->SetIsGameActive(active);
}

}  // namespace

void GameUI::PlayTapSound() {
    if (SoundManager* sound = Sound()) sound->PlayButtonTapSound();
}

// --- Controls ------------------------------------------------------------------------------------

void GameUI::OnMagicPressed(MagicType magicType) {
    // A button still on screen without charges (spent elsewhere) must not cast for free.
    if (MyDataController::GetMyMagicItem(magicType) <= 0) {
        // Nothing is spent or cast on this path, and no tap sound plays; the HUD is only redrawn.
        UpdateUI();
        return;
    }
    PlayTapSound();
    // The charge goes before UpdateUI, so the redraw comes after the stored count has changed. The
    // player then gets stamina and attack added together: 3 and 4 arrive as 7.
    MyDataController::DecrementMyMagicItem(magicType);
    UpdateUI();
    if (PlayerController* hub = player_.Get()) hub->ApplyMagic(magicType, staminaVal_ + attackVal_);
}

// The popup stops game time in its own Show, and the active flag is cleared here. With the flag
// down, CheckBackKey treats the next back key as "resume" instead of pausing again.
// PausePopup::OnNoPressed undoes both.
void GameUI::OnPausePressed() {
    // Under the game-over popup the run is over: nothing to pause.
    if (isGameOver_) return;
    PlayTapSound();
    if (PausePopup* popup = pausePopup.Get()) popup->Show();
    SetGameActive(false);
}

// One tamed animal carrying a MiniQuest is enough, and the search stops there. A scene without
// tamed animals answers false.
bool GameUI::CanAddFreeMushroom() const {
    for (TamedAnimal* animal : scene().FindObjectsOfType<TamedAnimal>()) {
        if (animal->GetComponent<MiniQuest>()) return true;
    }
    return false;
}

void GameUI::OnMushroomPressed() {
    const int count = MyDataController::GetMushrooms();
    // A negative count is neither topped up nor spent.
    if (count < 0) return;
    if (count == 0) {
        if (!CanAddFreeMushroom()) return;
        // An empty stock gets 3 mushrooms before the normal deduction below, so a free throw
        // follows the same path as a paid one. Without a quest animal the press ends above and the
        // stock stays at 0.
        MyDataController::IncrementMushroomCount(3);
    }
    MyDataController::DeductMushroom();
    if (PlayerController* hub = player_.Get()) hub->LaunchMushroom();
    UpdateMushroomCount();
    if (Entity* arrow = mushroomArrow.Get()) arrow->SetActive(false);
}

void GameUI::OnFastRunPressed() {
    PlayTapSound();
    canRunFast_ = true;
}

void GameUI::OnFastRunReleased() {
    canRunFast_ = false;
}

void GameUI::OnJumpPressed() {
    PlayTapSound();
    if (PlayerController* hub = player_.Get()) hub->Jump();
}

void GameUI::OnAttackPressed() {
    PlayTapSound();
    if (PlayerController* hub = player_.Get()) hub->Attack();
}

void GameUI::OnDrinkPressed() {
    // Press and release test the same switch, so while drinking is disabled neither the held flag
    // nor the player changes.
    if (!isDrinkingEnabled) return;
    PlayTapSound();
    canDrink_ = true;
    if (PlayerController* hub = player_.Get()) hub->DrinkStart();
}

void GameUI::OnDrinkReleased() {
    if (!isDrinkingEnabled) return;
    canDrink_ = false;
    if (PlayerController* hub = player_.Get()) hub->DrinkEnd();
}

void GameUI::OnEatPressed() {
    if (!isEatingEnabled) return;
    PlayTapSound();
    isEatButtonPressed_ = true;
    // The bar is emptied at both ends of a press, so progress left from an earlier meal doesn't
    // show when the next one starts.
    if (ProgressBar* bar = eatProgressBar.Get()) bar->SetFillAmount(0);
    if (PlayerController* hub = player_.Get()) hub->EatStart();
}

void GameUI::OnEatReleased() {
    if (!isEatingEnabled) return;
    isEatButtonPressed_ = false;
    if (ProgressBar* bar = eatProgressBar.Get()) bar->SetFillAmount(0);
    if (PlayerController* hub = player_.Get()) hub->EatEnd(false);
}

void GameUI::OnMapPressed() {
    PlayTapSound();
    if (FullScreenMap* map = fullScreenMap.Get()) {
        if (PlayerController* hub = player_.Get()) map->Show(hub->transform(), true);
    }
    // The map stops both game time and the active flag; OnFullScreenMapClosePressed must restore
    // the two together.
    scene().time().SetTimeScale(0);
    SetGameActive(false);
}

// This is the shared way back to play: the map's close action, the back key and
// InGameUpgradesPanel::Close all come here. That is why it clears the upgrades flag as well as
// hiding the map, whichever of them was open.
void GameUI::OnFullScreenMapClosePressed() {
    scene().time().SetTimeScale(1);
    SetGameActive(true);
    if (FullScreenMap* map = fullScreenMap.Get()) map->entity().SetActive(false);
    isInGameUpgradesPanelShowing_ = false;
    UpdateUI();
}

void GameUI::OnUpgradesPressed() {
    PlayTapSound();
    scene().time().SetTimeScale(0);
    SetGameActive(false);
    // While this is set, CheckBackKey does nothing in a paused game, so the back key neither
    // closes the upgrades page nor resumes play behind it.
    isInGameUpgradesPanelShowing_ = true;
}

void GameUI::OnStartHighFly() {
    if (PlayerController* hub = player_.Get()) hub->StartHighFly();
}

void GameUI::OnEndHighFly() {
    if (PlayerController* hub = player_.Get()) hub->EndHighFly();
}

// --- The player's events -------------------------------------------------------------------------

void GameUI::ShowDrinkButton(bool show) {
    // Both conditions must hold: a request to show the button is ignored while drinking is
    // disabled, but a request to hide it works in either case.
    SetActive(drinkButton.Get(), show && isDrinkingEnabled);
}

void GameUI::ShowEatButton(bool show) {
    SetActive(eatButton.Get(), show && isEatingEnabled);
}

// Damage moves only the meter here; the player's own health is not touched, unlike in
// ReceiveReward.
void GameUI::UpdateHealth(int damage) {
    if (DecreasingSlider* health = healthSlider.Get())
        health->DecrementSliderValue(static_cast<float>(damage));
}

void GameUI::ReceiveReward(int points, const std::string& /*killedUsername*/) {
    MyDataController::IncrementPoints(points);
    // The meter and the player's health rise by the same amount, which keeps the display in step
    // with the real value.
    if (DecreasingSlider* health = healthSlider.Get())
        health->IncrementSliderValue(healthRefillValue_);
    if (PlayerController* hub = player_.Get()) hub->IncreaseHealth(healthRefillValue_);
    UpdateUI();
    // The run's score is counted apart from the stored points: a reward of 50 on a score of 120
    // makes it 170 and adds one kill.
    currentScore_ += points;
    currentKills_ += 1;
}

void GameUI::OnPortComplete() {
    if (SoundManager* sound = Sound()) sound->PlayPortSound();
    Flash(kPortedMessage);
}

void GameUI::OnPlayerDeath() {
    // Events are dropped first, so nothing the player raises later reaches a HUD whose run has
    // ended. Setting the game-over flag next makes OnPausePressed return early, and the scores are
    // updated before the game-over popup appears.
    if (PlayerController* hub = player_.Get()) UnsubscribePlayerEvents(*hub, false);
    isGameOver_ = true;
    CancelInvoke();
    UpdateScores();
    if (GameOverPopup* popup = gameOverPopup.Get()) popup->Show();
    SetGameActive(false);
}

// --- The meters' events --------------------------------------------------------------------------

void GameUI::SliderEmpty() {
    // An empty meter only tells the player to die; the HUD's own end-of-run steps stay in
    // OnPlayerDeath.
    if (PlayerController* hub = player_.Get()) hub->Die();
}

void GameUI::HealthSliderLessThan20() {
    Flash(kEnergyLowMessage);
    if (SoundManager* sound = Sound()) sound->PlayEnergyLowSound();
}

void GameUI::WaterSliderLessThan30() {
    Flash(kThirstyMessage);
}

void GameUI::HungerSliderLessThan30() {
    Flash(kHungryMessage);
}

// --- Message lines -------------------------------------------------------------------------------

void GameUI::ShowFlashingMessage(const std::string& message, float duration, int loops) {
    if (FlashUIElement* line = flashingMsgText.Get()) line->Flash(duration, loops, message);
}

void GameUI::ShowQuestTitle(const std::string& title) {
    if (FadingText* line = questText.Get()) line->Show(title);
}

// The fixed warnings share one duration and loop count through this helper; callers needing other
// timing use ShowFlashingMessage directly.
void GameUI::Flash(const char* message) {
    ShowFlashingMessage(message, kMessageDuration, kMessageLoops);
}

// --- Back key ------------------------------------------------------------------------------------

void GameUI::CheckBackKey() {
    if (!InputSystem::Of(scene()).BackKeyDown()) return;
    // A message popup or an advertisement over the HUD takes the key itself.
    if (Popup::OnScreen(scene()) || AdsManager::Shared().IsShowing()) return;
    GameController* game = GameController::SharedController();
    // An active game means nothing is paused, so the key acts as the pause button, including its
    // game-over check.
    if (game && game->IsGameActive()) {
        OnPausePressed();
        return;
    }
    if (isInGameUpgradesPanelShowing_) return;
    // In a paused game the pause popup is tried before the map, and one key press closes at most
    // one of them.
    if (PausePopup* popup = pausePopup.Get(); popup && popup->entity().activeSelf()) {
        popup->OnNoPressed();
    } else if (FullScreenMap* map = fullScreenMap.Get(); map && map->entity().activeSelf()) {
        OnFullScreenMapClosePressed();
    }
    // Nothing else: only the main menu quits on the back key.
}

}  // namespace fp
