/*
 * Keeps the HUD in step with the player, the meters and the stored totals. AssignPlayer binds the
 * player's events and hides the port button; Init then fills and subscribes the meters, wires the
 * buttons and shows the port button if there are places, so it belongs after AssignPlayer. OnFrame
 * advances the meters in a fixed order and checks isGameOver_ between steps, because a meter's
 * event can end the run mid-frame. Level and points are worked out from the stored point total
 * whenever the display is refreshed. OnDestroy undoes the event subscriptions.
 */
#include "game/ui/hud/GameUI.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/minimap/Minimap.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/GameData.h"
#include "game/gameflow/MyDataController.h"
#include "game/player/PlayerController.h"
#include "game/quests/WaterQuest.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/FadingText.h"
#include "game/ui/hud/PortalButton.h"

namespace fp {

// --- Set-up --------------------------------------------------------------------------------------

void GameUI::AssignPlayer(PlayerController* assigned, const std::string& /*onlinePlayerName*/) {
    // Detaching first means a replaced player no longer drives this HUD, and assigning the same
    // player twice does not double its events. Passing null only detaches.
    if (PlayerController* previous = player_.Get()) UnsubscribePlayerEvents(*previous, true);
    player_ = assigned;
    if (!assigned) return;
    assigned->OnDeath.Add(this, &GameUI::OnPlayerDeath);
    assigned->OnShowDrinkButton.Add(this, &GameUI::ShowDrinkButton);
    assigned->OnShowEatButton.Add(this, &GameUI::ShowEatButton);
    assigned->OnReceiveReward.Add(this, &GameUI::ReceiveReward);
    assigned->OnUpdateHealth.Add(this, &GameUI::UpdateHealth);
    assigned->OnPortComplete.Add(this, &GameUI::OnPortComplete);
    if (Minimap* map = inGameMiniMap.Get()) map->SetTarget(&assigned->transform());
    if (PortalButton* port = portButton.Get()) {
        port->entity().SetActive(false);
        // The callback holds a Ref and tests it on use, so a port requested after the player is
        // gone does nothing.
        Ref<PlayerController> hub(*assigned);
        port->OnPortPlayer = [hub](Vector3 position) {
            if (PlayerController* target = hub.Get()) target->Port(position);
        };
    }
}

void GameUI::Init(float healthVal, float attackVal, float staminaVal,
                  const std::vector<Ref<Transform>>& portPlaces, int spawnIndex) {
    UnsubscribeMeters();  // a second Init must not double the warnings
    if (DecreasingSlider* health = healthSlider.Get()) {
        health->SliderEmpty.Add(this, &GameUI::SliderEmpty);
        health->SliderLessThan20.Add(this, &GameUI::HealthSliderLessThan20);
    }
    if (DecreasingSlider* thirst = thirstSlider.Get()) {
        if (isDrinkingEnabled) {
            thirst->SliderEmpty.Add(this, &GameUI::SliderEmpty);
            thirst->SliderLessThan30.Add(this, &GameUI::WaterSliderLessThan30);
            thirst->Init(1);
            // The run starts with a fifth of the meter spent. At kThirstRate the remaining 0.8
            // lasts 0.8 / 0.001 = 800 seconds without drinking; hunger, drained at 0.002, lasts
            // 400.
            thirst->DecrementSliderValue(0.2f);
        } else {
            thirst->entity().SetActive(false);
        }
    }
    if (DecreasingSlider* hunger = hungerSlider.Get()) {
        if (isEatingEnabled) {
            hunger->SliderEmpty.Add(this, &GameUI::SliderEmpty);
            hunger->SliderLessThan30.Add(this, &GameUI::HungerSliderLessThan30);
            hunger->Init(1);
            hunger->DecrementSliderValue(0.2f);
        } else {
            hunger->entity().SetActive(false);
        }
    }
    attackVal_ = attackVal;
    staminaVal_ = staminaVal;
    if (DecreasingSlider* health = healthSlider.Get()) health->Init(healthVal);
    // A starting health of 200 gives a refill value of 60.
    healthRefillValue_ = healthVal * kHealthRefillShare;
    WireButtons();
    ShowDrinkButton(false);
    ShowEatButton(false);
    if (GameController* game = GameController::SharedController()) game->SetIsGameActive(true);
    if (PortalButton* port = portButton.Get()) {
        port->Init(portPlaces, spawnIndex);
        // Nothing else ever shows it: hidden while a player is assigned, it would stay hidden and
        // the places unreachable.
        port->entity().SetActive(!portPlaces.empty());
    }
    if (Text* entry = newPlayerEntryText.Get()) entry->text.clear();
    if (FadingText* quest = questText.Get()) {
        if (auto* line = quest->GetComponent<Text>()) line->text.clear();
    }
    UpdateMushroomCount();
    SetActive(highFlyButton.Get(), false);
}

void GameUI::WireButtons() {
    // Init may run again, and adding the handlers twice would make one press act twice.
    if (buttonsWired_) return;
    buttonsWired_ = true;
    const std::pair<Ref<Button>*, MagicType> spells[] = {
        {&invinciblityButton, MagicType::kInvincibility},
        {&iceBallButton, MagicType::kIceBall},
        {&fireBallsButton, MagicType::kFireball},
        {&electricityButton, MagicType::kElectricity},
    };
    for (const auto& [button, type] : spells) {
        if (Button* b = button->Get()) {
            // A structured binding cannot be captured by a lambda in C++17, hence the plain copy.
            const MagicType magic = type;
            // A lambda cannot be removed by member pointer, so it is registered under this owner
            // for RemoveOwner in OnDestroy.
            b->onClick.Add([this, magic] { OnMagicPressed(magic); }, this);
        }
    }
    if (Button* b = pauseButton.Get()) b->onClick.Add(this, &GameUI::OnPausePressed);
    if (Button* b = mushroomButton.Get()) b->onClick.Add(this, &GameUI::OnMushroomPressed);
}

void GameUI::OnEnable() {
    UpdateUI();
    if (Entity* map = gameMiniMapObj.Get()) map->SetActive(true);
}

// --- Frame tick ----------------------------------------------------------------------------------

void GameUI::OnFrame() {
    if (isGameOver_) return;
    const float dt = scene().time().deltaTime();
    // An emptied meter ends the run mid-frame; the dead animal gets no further commands.
    UpdateThirstAndHunger(dt);
    if (isGameOver_) return;
    UpdateEatBar(dt);
    if (isGameOver_) return;
    // The callee dereferences the player without a check of its own.
    if (player_) UpdateFastRunAndDrinking(dt);
    RecoverStamina(dt);
    CheckBackKey();
}

void GameUI::UpdateThirstAndHunger(float dt) {
    if (isDrinkingEnabled) {
        if (DecreasingSlider* thirst = thirstSlider.Get()) {
            // The flag was set by UpdateFastRunAndDrinking, which runs later in the frame, so the
            // meter follows the previous frame's drinking. Filling it from empty takes 1 / 0.05 =
            // 20 seconds.
            if (isDrinkButtonPressed_) {
                thirst->IncrementSliderValue(dt * kDrinkRate);
            } else {
                thirst->DecrementSliderValue(dt * kThirstRate);
            }
        }
    }
    // Thirst may just have ended the run; hunger must not raise its own event after that.
    if (isGameOver_) return;
    if (isEatingEnabled) {
        if (DecreasingSlider* hunger = hungerSlider.Get())
            hunger->DecrementSliderValue(dt * kHungerRate);
    }
}

void GameUI::UpdateEatBar(float dt) {
    Button* eat = eatButton.Get();
    ProgressBar* bar = eatProgressBar.Get();
    if (!eat || !bar || !eat->entity().activeSelf()) return;
    // The bar fills only while the button is held: 0.5 per second makes a meal two seconds long.
    if (bar->fillAmount() < 1 && isEatButtonPressed_)
        bar->SetFillAmount(bar->fillAmount() + dt * kEatRate);
    if (bar->fillAmount() < 1) return;
    // Hidden before the meal ends, so the player can show it again for another meal in reach.
    eat->entity().SetActive(false);
    if (PlayerController* hub = player_.Get()) hub->EatEnd(true);
    // The button was hidden while possibly still held, so the release is carried out here instead
    // of being awaited.
    OnEatReleased();
    // With eating disabled the player still finishes the meal; only the hidden hunger meter is
    // left alone. A meal's 0.3 offsets 0.3 / 0.002 = 150 seconds of hunger.
    if (isEatingEnabled) {
        if (DecreasingSlider* hunger = hungerSlider.Get()) hunger->IncrementSliderValue(kMealValue);
    }
}

// Requires a live player_.
void GameUI::UpdateFastRunAndDrinking(float dt) {
    PlayerController& hub = *player_.Get();
    ProgressBar* stamina = staminaBar.Get();
    if (canRunFast_) {
        // The margin is 0.25 * dt while the cost below is 0.15 * dt, so a step that passes cannot
        // take the bar under zero. At dt 0.02 the bar must hold more than 0.005 and loses 0.003.
        const bool ok = stamina && stamina->fillAmount() > dt * kStaminaRecovery * 5;
        // The argument tells the player whether stamina allows a fast run, and the answer says
        // whether it runs. Stamina is spent only if both hold; otherwise the player is told false.
        const bool answer = hub.CanFastRun(ok);
        if (ok && answer) {
            stamina->SetFillAmount(stamina->fillAmount() - dt * kFastRunCost);
        } else {
            hub.CanFastRun(false);
        }
    } else {
        hub.CanFastRun(false);
    }
    // The player is asked only while canDrink_ is set, and its refusal stops the refill.
    if (canDrink_ && hub.CanDrink(true)) {
        isDrinkButtonPressed_ = true;
        // Repeated for every frame of drinking, so CompleteWaterQuest has to bear being called
        // again on a finished quest.
        for (WaterQuest* quest : scene().FindObjectsOfType<WaterQuest>())
            quest->CompleteWaterQuest();
    } else {
        isDrinkButtonPressed_ = false;
    }
}

void GameUI::RecoverStamina(float dt) {
    ProgressBar* stamina = staminaBar.Get();
    // Runs during a fast run too, so the net cost is 0.15 - 0.05 = 0.10 per second and a full bar
    // lasts about ten seconds.
    if (stamina && stamina->fillAmount() < 1)
        stamina->SetFillAmount(stamina->fillAmount() + dt * kStaminaRecovery);
}

// --- Level and points ----------------------------------------------------------------------------

int GameUI::GetLevel() const { return LevelFor(MyDataController::GetMyPoints()); }

int GameUI::LevelFor(std::int64_t points) {
    if (points == 0) return 1;
    // With a width of 1000, 999 points give level 1, 1000 give 2 and 2500 give 3. A negative total
    // such as -2500 works out as -1 and is raised to 1 below.
    const std::int64_t level = points / GameData::levelIncrementScore + 1;
    return level < 1 ? 1 : static_cast<int>(level);
}

void GameUI::UpdateGameplayCurrencyText() {
    const std::int64_t points = MyDataController::GetMyPoints();
    // 64 bits: a level times the level width outgrows an int for large point totals.
    const std::int64_t top = static_cast<std::int64_t>(GetLevel()) * GameData::levelIncrementScore;
    if (Text* text = currencyText.Get())
        text->text = std::to_string(points) + "/" + std::to_string(top);
    if (ProgressBar* bar = levelProgressBar.Get()) {
        // The level's lower bound is one width under its top. For 2500 points the top is 3000, so
        // 500 of 1000 fills half the bar and the text reads "2500/3000".
        const std::int64_t into = points - (top - GameData::levelIncrementScore);
        bar->SetFillAmount(static_cast<float>(into) /
                           static_cast<float>(GameData::levelIncrementScore));
    }
}

void GameUI::UpdateUI() {
    const std::pair<Button*, MagicType> spells[] = {
        {invinciblityButton.Get(), MagicType::kInvincibility},
        {iceBallButton.Get(), MagicType::kIceBall},
        {fireBallsButton.Get(), MagicType::kFireball},
        {electricityButton.Get(), MagicType::kElectricity},
    };
    for (const auto& [button, type] : spells) {
        const std::int64_t charges = MyDataController::GetMyMagicItem(type);
        if (button) {
            SetActive(button, charges > 0);
            button->SetInteractable(charges > 0);
        }
        // Indexed by the enum's value, so the four spells must keep the values 0 to 3 while the
        // array holds four entries.
        if (Text* count = magicCountTexts[static_cast<std::size_t>(type)].Get()) {
            count->text = std::to_string(charges > 0 ? charges : 0);
        }
    }
    const int level = GetLevel();
    // -1 means no level has been shown yet, so the first display stays silent. A drop is silent
    // too, but lastLevel_ follows it down, and climbing back flashes the message again.
    if (lastLevel_ != -1 && lastLevel_ < level)
        ShowFlashingMessage(kLevelUpMessage, kMessageDuration, kMessageLoops);
    if (Text* text = levelText.Get()) text->text = std::to_string(level);
    lastLevel_ = level;
    UpdateGameplayCurrencyText();
}

// --- Called by the rest of the game --------------------------------------------------------------

void GameUI::UpdateScores() {
    // The first call fixes what is stored; later changes to currentScore_ or currentKills_ are not
    // passed on.
    if (scoresStored_) return;
    scoresStored_ = true;
    MyDataController::UpdateScore(currentScore_, currentKills_);
}

void GameUI::IncreasePoints(int points) {
    // Raises the lasting total and the run's own score together; UpdateScores later stores only
    // the latter.
    MyDataController::IncrementPoints(points);
    currentScore_ += points;
}

void GameUI::RefillHunger() {
    if (!isEatingEnabled) return;
    if (DecreasingSlider* hunger = hungerSlider.Get()) hunger->Refill();
}

void GameUI::UpdateMushroomCount() {
    if (Text* text = mushroomCounterText.Get())
        text->text = std::to_string(MyDataController::GetMushrooms());
}

// --- Lifecycle -----------------------------------------------------------------------------------

void GameUI::UnsubscribeMeters() {
    // The first Init calls this before anything is subscribed, and a disabled thirst or hunger
    // meter never was, so Remove must accept a handler that is not there.
    if (DecreasingSlider* health = healthSlider.Get()) {
        health->SliderEmpty.Remove(this, &GameUI::SliderEmpty);
        health->SliderLessThan20.Remove(this, &GameUI::HealthSliderLessThan20);
    }
    if (DecreasingSlider* thirst = thirstSlider.Get()) {
        thirst->SliderEmpty.Remove(this, &GameUI::SliderEmpty);
        thirst->SliderLessThan30.Remove(this, &GameUI::WaterSliderLessThan30);
    }
    if (DecreasingSlider* hunger = hungerSlider.Get()) {
        hunger->SliderEmpty.Remove(this, &GameUI::SliderEmpty);
        hunger->SliderLessThan30.Remove(this, &GameUI::HungerSliderLessThan30);
    }
}

void GameUI::UnsubscribePlayerEvents(PlayerController& hub, bool portComplete) {
    hub.OnDeath.Remove(this, &GameUI::OnPlayerDeath);
    hub.OnShowDrinkButton.Remove(this, &GameUI::ShowDrinkButton);
    hub.OnShowEatButton.Remove(this, &GameUI::ShowEatButton);
    hub.OnReceiveReward.Remove(this, &GameUI::ReceiveReward);
    hub.OnUpdateHealth.Remove(this, &GameUI::UpdateHealth);
    // Passing false leaves OnPortComplete subscribed, for a caller that still awaits the end of a
    // port.
    if (portComplete) hub.OnPortComplete.Remove(this, &GameUI::OnPortComplete);
}

void GameUI::OnDestroy() {
    // Meters, player and buttons may outlive the HUD and would otherwise call into a destroyed
    // object.
    UnsubscribeMeters();
    if (PlayerController* hub = player_.Get()) UnsubscribePlayerEvents(*hub, true);
    player_.Reset();
    const Ref<Button>* buttons[] = {&invinciblityButton, &iceBallButton, &fireBallsButton,
                                    &electricityButton};
    for (const Ref<Button>* button : buttons) {
        // Matches the owner given in WireButtons; the two buttons below were added by member
        // pointer and are removed the same way.
        if (Button* b = button->Get()) b->onClick.RemoveOwner(this);
    }
    if (Button* b = pauseButton.Get()) b->onClick.Remove(this, &GameUI::OnPausePressed);
    if (Button* b = mushroomButton.Get()) b->onClick.Remove(this, &GameUI::OnMushroomPressed);
    CancelInvoke();
}

void GameUI::SetActive(Button* button, bool active) {
    if (button) button->entity().SetActive(active);
}

}  // namespace fp
