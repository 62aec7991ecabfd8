/*
 * Sells charges of one spell for points. UpdateUI reads the store and sets the tint, count, price
 * text, button and lock from one unlocked flag, both on enable and after a sale. A press checks
 * the lock and then the points before it changes the store, refreshes the row and raises
 * OnPurchaseSuccessful.
 */
#include "game/ui/menus/MagicElement.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/menus/Purchases.h"

namespace fp {

void MagicElement::OnCreate() {
    if (Button* button = purchaseButton.Get())
        button->onClick.Add(this, &MagicElement::OnPurchasePressed);
}

void MagicElement::OnEnable() {
    UpdateUI();
}

void MagicElement::UpdateUI() {
    const bool unlocked = MyDataController::IsMagicItemUnlocked(type);
    SetColor(unlocked ? Color::White() : disabledColor);
    // A locked spell shows 0 without asking the store for its charges.
    const std::int64_t charges = unlocked ? MyDataController::GetMyMagicItem(type) : 0;
    if (Text* text = totalCountText.Get()) text->text = std::to_string(charges);
    if (Text* text = priceText.Get())
        text->text = unlocked ? purchases::PriceText(purchasePrice) : std::string(kLockedText);
    if (Button* button = purchaseButton.Get()) button->SetInteractable(unlocked);
    if (Entity* lock = lockIcon.Get()) lock->SetActive(!unlocked);
}

void MagicElement::SetColor(Color colour) {
    // Tints, so the authored colours stay under them.
    for (Image* image : entity().GetComponentsInChildren<Image>(true)) {
        if (image->entity().name() != "bg") image->SetTint(colour);
    }
    for (Text* text : entity().GetComponentsInChildren<Text>(true)) text->SetTint(colour);
}

void MagicElement::OnPurchasePressed() {
    // The button is not interactable while locked; a press that still arrives buys nothing.
    if (!MyDataController::IsMagicItemUnlocked(type)) return;
    // Points equal to the price are enough: at the default price of 500, a player with 500 buys
    // and keeps 0, while one with 499 is refused.
    if (MyDataController::GetMyPoints() < purchasePrice) {
        purchases::RefuseForPoints();
        return;
    }
    if (SoundManager* sound = purchases::Sound()) sound->PlayMagicPurchaseSound();
    MyDataController::DecrementPoints(purchasePrice);
    MyDataController::IncrementMyMagicItem(type, awardCount);
    UpdateUI();
    // Raised last, so listeners find the points and charges already changed.
    OnPurchaseSuccessful.Invoke();
}

}  // namespace fp
