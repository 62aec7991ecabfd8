#pragma once
// The pause popup: showing it stops game time; "resume" starts it again and gives the game back
// to the player, "quit" stores the run's score, asks for an interstitial advertisement and
// reloads the scene, which returns to the main menu.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class PausePopup : public Component {
public:
    Ref<Entity> panel;  // the card that pops in; optional

    void Show();
    void Hide();
    void OnNoPressed();
    void OnYesPressed();
};

}  // namespace fp
