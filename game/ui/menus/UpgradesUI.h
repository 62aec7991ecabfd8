#pragma once
// The upgrades page: its upgrade and spell rows and the points they are bought with, which it
// shows again after every purchase. The same page serves the menu and the in-game panel.
#include <vector>

#include "engine/core/Component.h"

namespace fp {

class MagicElement;
class Text;
class UpgradeElement;

class UpgradesUI : public Component {
public:
    // --- Authored ---
    Ref<Text> totalPointsText;
    std::vector<Ref<MagicElement>> magicElements;
    std::vector<Ref<UpgradeElement>> upgradeElements;

    // The points in grouped digits.
    void UpdateUI();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fp
