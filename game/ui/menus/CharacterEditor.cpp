/*
 * Runs a shop page where characters and their tattoos are previewed, chosen and bought. A tab
 * press fills one shared row of slots from the matching list and previews the current choice; a
 * slot press previews that entry. Previewing records an offer for the unlock button, and if the
 * entry is already owned it also becomes the current choice. Ownership, choices and points are
 * kept in MyDataController, so after a purchase the page is simply rebuilt from there.
 */
#include "game/ui/menus/CharacterEditor.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/menus/OptionToggle.h"
#include "game/ui/menus/Purchases.h"
#include "game/ui/menus/ShowCaseCharacter.h"

namespace fp {

void CharacterEditor::Show() {
    entity().SetActive(true);
}

void CharacterEditor::Hide() {
    entity().SetActive(false);
    PlayTapSound();
}

void CharacterEditor::OnEnable() {
    if (Entity* stage = showcaseStage.Get()) stage->SetActive(true);
    UpdateUI();
    // Set quietly: the list is built right below, once.
    if (Toggle* tab = characterToggle.Get()) tab->SetIsOnWithoutNotify(true);
    // Each opening starts on the characters, whichever tab was in use before.
    OnCharacterSelectPressed();
}

void CharacterEditor::OnDisable() {
    RemoveToggleClickHandlers();
    if (Entity* stage = showcaseStage.Get()) stage->SetActive(false);
}

void CharacterEditor::UpdateUI() {
    if (Text* text = totalPointsText.Get()) {
        text->text = kPointsPrefix + purchases::GroupedDigits(MyDataController::GetMyPoints());
    }
}

void CharacterEditor::OnCharacterSelectPressed() {
    PlayTapSound();
    // Old handlers go before new ones are added; otherwise pressing a tab twice would subscribe
    // the slots twice and handle one press two times.
    RemoveToggleClickHandlers();
    selectionType_ = SelectionType::kCharacters;
    const int current = MyDataController::GetMyCurrentCharacter();
    for (std::size_t i = 0; i < optionToggles.size(); ++i) {
        OptionToggle* slot = optionToggles[i].Get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        // The slot number is the character number. With 8 slots and 5 characters, slots 5 to 7 are
        // hidden.
        if (i < characters.size()) {
            slot->Show(characters[i].showcaseSprite, MyDataController::IsCharacterPurchased(index),
                       index, index == current);
            slot->OnPressed.Add(this, &CharacterEditor::HandleOptionTogglePressed);
        } else {
            slot->Hide();
        }
    }
    ShowCharacter(current);
}

void CharacterEditor::OnTatooSelectPressed() {
    PlayTapSound();
    RemoveToggleClickHandlers();
    selectionType_ = SelectionType::kTattoos;
    const int character = MyDataController::GetMyCurrentCharacter();
    // The current tattoo and tattoo ownership are kept per character, so the same slot can be
    // owned for one and locked for another.
    const int current = MyDataController::GetMyCurrentTatoo(character);
    for (std::size_t i = 0; i < optionToggles.size(); ++i) {
        OptionToggle* slot = optionToggles[i].Get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        if (i < tatoos.size()) {
            slot->Show(tatoos[i].tatooIcon, MyDataController::IsTatooPurchased(index, character),
                       index, index == current);
            slot->OnPressed.Add(this, &CharacterEditor::HandleOptionTogglePressed);
        } else {
            slot->Hide();
        }
    }
    ShowTatoo(character, current);
}

void CharacterEditor::HandleOptionTogglePressed(bool /*isOn*/, int index) {
    currentlySelectIndex_ = index;
    // Both lists share this handler, so the open tab decides whether index 2 means character 2 or
    // tattoo 2.
    if (selectionType_ == SelectionType::kTattoos) {
        ShowTatoo(MyDataController::GetMyCurrentCharacter(), index);
    } else {
        ShowCharacter(index);
    }
}

// Exactly one index is left active; callers check the range first, since an index outside the list
// would switch off every model.
void CharacterEditor::ShowOnly(int characterIndex) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (ShowCaseCharacter* model = characters[i].model.Get()) {
            model->entity().SetActive(static_cast<int>(i) == characterIndex);
        }
    }
}

void CharacterEditor::ShowCharacter(int index) {
    // A stored choice past the list (an edited store) has nothing to preview.
    if (index < 0 || index >= static_cast<int>(characters.size())) {
        Log::Warning("character editor: no character ", index);
        return;
    }
    ShowOnly(index);
    const bool purchased = MyDataController::IsCharacterPurchased(index);
    SetOffer(SelectionType::kCharacters, index, index,
             characters[static_cast<std::size_t>(index)].unlockPrice, purchased);
    // An unowned character is only previewed with its price; the stored choice stays as it was.
    if (!purchased) return;
    MyDataController::SetMyCurrentCharacter(index);
    // The owned animal's tattoo becomes what is on show, and so what the button would sell.
    ShowTatoo(index, MyDataController::GetMyCurrentTatoo(index));
}

void CharacterEditor::ShowTatoo(int characterIndex, int tatooIndex) {
    if (characterIndex < 0 || characterIndex >= static_cast<int>(characters.size())) return;
    ShowOnly(characterIndex);
    // The model is already on show at this point. Coming from ShowCharacter with no valid tattoo,
    // the character's own offer therefore stays in place.
    if (tatooIndex < 0 || tatooIndex >= static_cast<int>(tatoos.size())) return;
    const Tatoo& tatoo = tatoos[static_cast<std::size_t>(tatooIndex)];
    const bool purchased = MyDataController::IsTatooPurchased(tatooIndex, characterIndex);
    SetOffer(SelectionType::kTattoos, tatooIndex, characterIndex, tatoo.unlockPrice, purchased);
    // Only an owned tattoo is stored as the choice, but an unowned one is still painted on the
    // model below as a preview.
    if (purchased) MyDataController::SetMyCurrentTatoo(tatooIndex, characterIndex);
    const ShowcaseCharacter& showcase = characters[static_cast<std::size_t>(characterIndex)];
    if (ShowCaseCharacter* model = showcase.model.Get(); model && tatooMat) {
        model->ApplyTatoo(*tatooMat, tatoo.tatooTexture, showcase.tatooOffset);
    }
}

void CharacterEditor::SetOffer(SelectionType kind, int index, int character, int price,
                               bool owned) {
    // The offer carries its own kind because it can differ from the open tab: choosing an owned
    // character on the characters tab ends with that character's tattoo on offer.
    offer_ = {kind, index, character, price};
    if (Text* label = unlockBtnText.Get()) label->text = kUnlockPrefix + std::to_string(price);
    if (Entity* button = UnlockButton()) button->SetActive(!owned);
}

bool CharacterEditor::IsOwned(const Offer& offer) {
    return offer.kind == SelectionType::kTattoos
               ? MyDataController::IsTatooPurchased(offer.index, offer.character)
               : MyDataController::IsCharacterPurchased(offer.index);
}

void CharacterEditor::OnUnlockPressed() {
    const Offer offer = offer_;
    // A negative index means there is nothing to sell. Ownership is asked again here, so a
    // repeated press can't charge twice for the same item.
    if (offer.index < 0 || IsOwned(offer)) return;
    // Having exactly the price is enough: 500 points buy an item at 500 and leave 0.
    if (MyDataController::GetMyPoints() < offer.price) {
        purchases::RefuseForPoints();
        return;
    }
    // Points are taken before UpdateUI so the total shows the new balance. The purchase and the
    // new choice are both stored before the rebuild below, which reads them back.
    MyDataController::DecrementPoints(offer.price);
    if (Entity* button = UnlockButton()) button->SetActive(false);
    UpdateUI();
    if (offer.kind == SelectionType::kTattoos) {
        MyDataController::PurchaseTatoo(offer.index, offer.character);
        MyDataController::SetMyCurrentTatoo(offer.index, offer.character);
    } else {
        MyDataController::PurchaseCharacter(offer.index);
        MyDataController::SetMyCurrentCharacter(offer.index);
    }
    // The open tab is rebuilt, not the tab of the item sold, so a tattoo bought from the
    // characters tab leaves the player there.
    if (selectionType_ == SelectionType::kTattoos) {
        OnTatooSelectPressed();
    } else {
        OnCharacterSelectPressed();
    }
}

void CharacterEditor::RemoveToggleClickHandlers() {
    for (auto& slot : optionToggles) {
        if (slot) slot->OnPressed.Remove(this, &CharacterEditor::HandleOptionTogglePressed);
    }
}

bool CharacterEditor::IsUnlockButtonShown() const {
    Entity* button = UnlockButton();
    return button != nullptr && button->activeSelf();
}

// The button is found as the parent of its label, so without a label there is no button and
// callers must accept null.
Entity* CharacterEditor::UnlockButton() const {
    Text* label = unlockBtnText.Get();
    return label ? label->entity().parent() : nullptr;
}

void CharacterEditor::PlayTapSound() const {
    if (SoundManager* sound = purchases::Sound()) sound->PlayButtonTapSound();
}

}  // namespace fp
