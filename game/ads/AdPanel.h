#pragma once
// The full-screen panel of our own advertisements. It runs their countdowns on real time, so an
// advertisement plays out while the game is paused. Drawing the panel (title, countdown, close
// button) comes with the interface work; the countdown and its outcome already work.
#include "engine/core/Component.h"

namespace fp {

class AdPanel : public Component {
protected:
    void OnFrame() override;
};

}  // namespace fp
