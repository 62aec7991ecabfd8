#pragma once
// The upgrades page shown during play, on its own entity: opening it pauses the game through
// the HUD's upgrades action, closing it resumes through the HUD's close action.
#include "engine/core/Component.h"

namespace fp {

class GameUI;

class InGameUpgradesPanel : public Component {
public:
    Ref<GameUI> gameUI;  // authored

    void Open();
    void Close();
    bool IsOpen() const;
};

}  // namespace fp
