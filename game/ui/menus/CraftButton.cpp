/*
 * Decides whether a spell can be crafted and carries out the craft. Enabling schedules
 * UpdateState, which asks the craft items and the store and hands one ready flag to the button,
 * its "active" child and the state text. A press writes the unlock to the store and switches those
 * displays off directly, without another pass through UpdateState.
 */
#include "game/ui/menus/CraftButton.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/menus/CraftItem.h"
#include "game/ui/menus/Purchases.h"

namespace fp {

void CraftButton::OnCreate() {
    if (Button* button = GetComponent<Button>())
        button->onClick.Add(this, &CraftButton::OnPressedCraftButton);
}

void CraftButton::OnEnable() {
    Invoke("UpdateState", kUpdateDelay, &CraftButton::UpdateState);
}

// Drops an update still waiting from OnEnable, so it does not run after the button is disabled.
void CraftButton::OnDisable() {
    CancelInvoke();
}

void CraftButton::UpdateState() {
    bool ready = false;
    if (AreAllCraftItemsUnlocked()) {
        if (Image* target = targetImage.Get()) {
            for (Image* image : target->entity().GetComponentsInChildren<Image>(true))
                image->SetTint(Color::White());
        }
        ready = !MyDataController::IsMagicItemUnlocked(magicType);
    }
    SetButtonInteractable(ready);
    ShowState(ready);
}

void CraftButton::ShowState(bool ready) {
    Text* text = stateText.Get();
    if (!text) return;
    text->text = ready                                              ? kReadyText
                 : MyDataController::IsMagicItemUnlocked(magicType) ? kCraftedText
                                                                    : kMissingText;
}

bool CraftButton::AreAllCraftItemsUnlocked() const {
    for (const Ref<CraftItem>& item : craftItems) {
        if (!item || !item->IsUnlocked()) return false;
    }
    return true;
}

void CraftButton::SetButtonInteractable(bool interactable) {
    if (Button* button = GetComponent<Button>()) button->SetInteractable(interactable);
    if (Entity* marker = entity().FindChild("active")) marker->SetActive(interactable);
}

void CraftButton::OnPressedCraftButton() {
    // The unlock comes before ShowState, which reads the store: with ready false it then picks
    // CRAFTED instead of FIND ALL 3.
    MyDataController::UnlockMagicItem(magicType);
    SetButtonInteractable(false);
    ShowState(false);
    if (SoundManager* sound = purchases::Sound()) sound->PlayCraftButtonSound();
}

}  // namespace fp
