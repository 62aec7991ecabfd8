#pragma once
// The popup over the HUD once the animal is dead: "restart" reloads the scene for a new run. The
// popups work adds the bonus-points video, the more-games and respawn buttons and the
// interstitial advertisement on restarting.
#include "engine/core/Component.h"

namespace fp {

class GameOverPopup : public Component {
public:
    void Show();
    void Hide();
    void OnRestartPressed();
};

}  // namespace fp
