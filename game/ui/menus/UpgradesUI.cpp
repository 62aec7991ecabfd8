/*
 * Shows the points balance and refreshes it after a purchase in one of its rows. The rows charge
 * the points themselves; this page just reads the new balance when they report success.
 */
#include "game/ui/menus/UpgradesUI.h"

#include "engine/ui/Text.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/menus/MagicElement.h"
#include "game/ui/menus/Purchases.h"
#include "game/ui/menus/UpgradeElement.h"

namespace fp {

void UpgradesUI::OnEnable() {
    // Purchases made while the page was disabled were not heard, so the balance is read afresh
    // here.
    UpdateUI();
    for (auto& row : magicElements) {
        if (row) row->OnPurchaseSuccessful.Add(this, &UpgradesUI::UpdateUI);
    }
    for (auto& row : upgradeElements) {
        if (row) row->OnPurchaseSuccessful.Add(this, &UpgradesUI::UpdateUI);
    }
}

// Mirrors OnEnable; without the removal, each reopening would add one more listener per row.
void UpgradesUI::OnDisable() {
    for (auto& row : magicElements) {
        if (row) row->OnPurchaseSuccessful.Remove(this, &UpgradesUI::UpdateUI);
    }
    for (auto& row : upgradeElements) {
        if (row) row->OnPurchaseSuccessful.Remove(this, &UpgradesUI::UpdateUI);
    }
}

void UpgradesUI::UpdateUI() {
    if (Text* text = totalPointsText.Get())
        text->text = purchases::GroupedDigits(MyDataController::GetMyPoints());
}

}  // namespace fp
