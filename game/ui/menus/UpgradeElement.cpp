/*
 * Sells one upgrade step at a time, with the progress and the points both held by
 * MyDataController. UpdateUI reads the stored value and derives the bar, the price and the button
 * from it; OnUpgradePressed charges that remembered price, advances the value and refreshes the
 * row.
 */
#include "game/ui/menus/UpgradeElement.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/menus/Purchases.h"
#include "game/ui/menus/UpgradePrice.h"

namespace fp {

void UpgradeElement::OnCreate() {
    if (Button* button = upgradeButton.Get())
        button->onClick.Add(this, &UpgradeElement::OnUpgradePressed);
}

void UpgradeElement::OnEnable() {
    UpdateUI();
}

void UpgradeElement::UpdateUI() {
    const float value = MyDataController::GetUpgradeValue(type);
    // With a start price of 100 and a value of 0.2, two steps lie below it, so the price is 100 *
    // 2 * 2 = 400.
    upgradesPrice_ = UpgradePrice::Next(startUpgradePrice, value);
    if (ProgressBar* bar = progressBar.Get()) bar->SetFillAmount(value);
    if (Text* text = priceText.Get()) text->text = purchases::PriceText(upgradesPrice_);
    if (Button* button = upgradeButton.Get()) {
        button->entity().SetActive(value != MyDataController::kMaxUpgradeValue);
    }
}

void UpgradeElement::OnUpgradePressed() {
    // A complete upgrade has nothing left to sell, even if its button is pressed from elsewhere.
    if (MyDataController::GetUpgradeValue(type) >= MyDataController::kMaxUpgradeValue) return;
    // Compares with the price last shown, so the player pays what the row displayed; having
    // exactly that many points is enough.
    if (MyDataController::GetMyPoints() < upgradesPrice_) {
        purchases::RefuseForPoints();
        return;
    }
    if (SoundManager* sound = purchases::Sound()) sound->PlayUpgradeSound();
    MyDataController::DecrementPoints(upgradesPrice_);
    MyDataController::IncrementUpgradeValue(type);
    UpdateUI();
    // Raised after the points, the value and this row are up to date, so listeners that read the
    // balance see it already reduced.
    OnPurchaseSuccessful.Invoke();
}

}  // namespace fp
