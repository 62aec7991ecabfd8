#pragma once
// One upgrade row of the upgrades page (strength, attack or stamina): shows the stored value on
// its bar and the next step's price, and buys that step with points. The tenth step completes
// the upgrade and its button goes away.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/common/GameTypes.h"

namespace fp {

class Button;
class ProgressBar;
class Text;

class UpgradeElement : public Component {
public:
    // --- Authored ---
    UpgradeType type = UpgradeType::kStrength;
    Ref<ProgressBar> progressBar;
    Ref<Button> upgradeButton;
    Ref<Text> priceText;
    int startUpgradePrice = 100;

    Event<void()> OnPurchaseSuccessful;

    void UpdateUI();
    void OnUpgradePressed();
    std::int64_t price() const { return upgradesPrice_; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::int64_t upgradesPrice_ = 0;
};

}  // namespace fp
