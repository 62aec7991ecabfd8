#pragma once
// One spell row of the upgrades page: once the spell is crafted it shows the price and the
// charges owned and sells `awardCount` charges for `purchasePrice` points; before that it reads
// "Locked", is tinted `disabledColor` and its button does nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "game/common/GameTypes.h"

namespace fp {

class Button;
class Text;

class MagicElement : public Component {
public:
    // --- Authored ---
    MagicType type = MagicType::kFireball;
    Ref<Text> priceText;
    Ref<Text> totalCountText;
    Ref<Button> purchaseButton;
    int purchasePrice = 500;
    int awardCount = 5;
    Color disabledColor{0.45f, 0.45f, 0.5f, 1};
    Ref<Entity> lockIcon;  // shown while the spell is locked; may be absent

    Event<void()> OnPurchaseSuccessful;

    static constexpr const char* kLockedText = "Locked";

    void UpdateUI();
    // Every image (but those on entities named "bg") and every text of the row.
    void SetColor(Color colour);
    void OnPurchasePressed();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace fp
