#pragma once
// The popup over the HUD once the animal is dead. It is left only by a scene reload: "restart"
// asks for an interstitial advertisement and reloads for a new run. The bonus button plays a
// rewarded video through the advertising service and grants the points page's reward.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class GameOverPopup : public Component {
public:
    // --- Authored ---
    Ref<Entity> resetBossesBtnObj;
    std::vector<Ref<Entity>> offlineBtnObjs;  // the buttons of this (offline) game
    std::vector<Ref<Entity>> onlineBtnObjs;   // always hidden (the respawn button among them)
    Ref<Entity> panel;                        // the card that pops in; optional

    static constexpr const char* kNoVideoMessage = "No Video available right now. Try again later.";
    static constexpr const char* kPleaseWaitMessage = "Please Wait...";

    void Show();
    void Hide();
    void OnRestartPressed();
    void OnMoreGamePressed();
    void OnBonusPointsPressed();
    // Only its "Please Wait..." popup: its button is kept hidden, and the back key clears it.
    void OnRespawnPressed();
    void OnResetBossesPressed();

    // "You have earned <amount> points by watching a video."
    static std::string EarnedMessage(int amount);
};

}  // namespace fp
