#pragma once
// The ride question on the HUD: while it shows, the game stands still (time scale 0); "yes" runs
// the action it was shown with, once.
#include <functional>

#include "engine/core/Component.h"

namespace fp {

class RideAskPopup : public Component {
public:
    void Show(std::function<void()> action);
    void Hide();
    void OnYesPressed();
    void OnNoPressed();

    bool HasAction() const { return static_cast<bool>(OnYesAction); }

protected:
    void OnDisable() override { OnYesAction = nullptr; }

private:
    void ResumeGame();

    std::function<void()> OnYesAction;
};

}  // namespace fp
