// What a state dump records of the HUD: its meters with their warning latches, the bars, the
// run's score and the flags its buttons depend on.
#include "engine/inspect/StateWriters.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/GameUI.h"

namespace fp {
namespace {

using nlohmann::json;

// A missing meter is written as null, which keeps it distinct in the dump from a meter standing at
// 0.
json Meter(const DecreasingSlider* meter) {
    if (!meter) return nullptr;
    return {{"value", meter->CurrentValue()},
            {"max", meter->MaxValue()},
            {"lessThan30Latch", meter->HasCalledLessThan30()},
            {"lessThan20Latch", meter->HasCalledLessThan20()},
            {"emptyLatch", meter->HasCalledEmpty()}};
}

// Both branches are wrapped in json because the conditional operator needs one common type, which
// a number and nullptr don't have.
json Fill(const ProgressBar* bar) { return bar ? json(bar->fillAmount()) : json(nullptr); }

// This object is built during static initialisation and takes the function that fills `out`. The
// function only reads the HUD, so a dump doesn't change the run.
const StateWriter<GameUI> hud([](const GameUI& h, json& out) {
    out["health"] = Meter(h.healthSlider.Get());
    out["hunger"] = Meter(h.hungerSlider.Get());
    out["thirst"] = Meter(h.thirstSlider.Get());
    out["stamina"] = Fill(h.staminaBar.Get());
    out["eatProgress"] = Fill(h.eatProgressBar.Get());
    out["levelProgress"] = Fill(h.levelProgressBar.Get());
    out["level"] = h.LastLevel();
    // This is the label's text, not the stored number, so the dump shows what the player sees;
    // without a label it is null.
    out["points"] = h.currencyText ? json(h.currencyText->text) : json(nullptr);
    out["currentScore"] = h.CurrentScore();
    out["currentKills"] = h.CurrentKills();
    out["hasPlayer"] = h.player() != nullptr;
    out["isGameOver"] = h.IsGameOver();
    out["scoresStored"] = h.AreScoresStored();
    out["isDrinking"] = h.IsDrinking();
    out["isDrinkHeld"] = h.IsDrinkHeld();
    out["isEatButtonPressed"] = h.IsEatButtonPressed();
    out["canRunFast"] = h.CanRunFast();
    out["isInGamePanelShowing"] = h.IsInGamePanelShowing();
    out["isDrinkingEnabled"] = h.isDrinkingEnabled;
    out["isEatingEnabled"] = h.isEatingEnabled;
});

}  // namespace
}  // namespace fp
