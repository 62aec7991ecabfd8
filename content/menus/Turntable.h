#pragma once
// Turns its entity about its up axis on real time, so it keeps turning over a paused game.
#include "engine/core/Component.h"

namespace fp::content::menus {

class Turntable : public Component {
public:
    float degreesPerSecond = 30;

protected:
    void OnFrame() override;
};

}  // namespace fp::content::menus
