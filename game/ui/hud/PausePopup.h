#pragma once
// The pause popup: showing it stops game time; "resume" starts it again and gives the game back
// to the player, "quit" stores the run's score and reloads the scene. The popups work adds the
// interstitial advertisement on quitting and the popup's animation.
#include "engine/core/Component.h"

namespace fp {

class PausePopup : public Component {
public:
    void Show();
    void Hide();
    void OnNoPressed();
    void OnYesPressed();
};

}  // namespace fp
