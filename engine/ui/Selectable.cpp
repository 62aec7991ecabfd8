/*
 * Counts the pointers pressing and hovering over a widget and derives its state from those counts
 * and the interactable flag. The state itself is not stored: each handler or setter changes its
 * input and then calls RefreshTint, which works the state out again and colours the target
 * graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Entity.h"
#include "engine/ui/Graphic.h"

namespace fp {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshTint();
}

Graphic* Selectable::targetGraphic() const {
    if (targetChosen_) return target_.Get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The graphic being replaced goes back to white, otherwise it would keep the last state's
    // tint.
    if (Graphic* old = targetGraphic(); old != nullptr && old != graphic) {
        old->SetTint(Color::White());
    }
    target_ = graphic;
    targetChosen_ = true;
    RefreshTint();
}

Selectable::State Selectable::state() const {
    if (!interactable_) return State::kDisabled;
    // A finger that slides off while held drops hoverCount_ to 0 and reads as normal; sliding back
    // reads as pressed again.
    if (pressCount_ > 0 && hoverCount_ > 0) return State::kPressed;
    if (hoverCount_ > 0) return State::kHighlighted;
    return State::kNormal;
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    ++pressCount_;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    // An up can arrive after OnDisable has zeroed the count, so it must not go below 0.
    if (pressCount_ > 0) --pressCount_;
    RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEventData& /*event*/) {
    ++hoverCount_;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEventData& /*event*/) {
    if (hoverCount_ > 0) --hoverCount_;
    RefreshTint();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
    // Pointers that were on it will not report back while it is off.
    pressCount_ = 0;
    hoverCount_ = 0;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic();
    if (graphic == nullptr) return;
    switch (state()) {
        case State::kNormal: graphic->SetTint(colors_.normal); break;
        case State::kHighlighted: graphic->SetTint(colors_.highlighted); break;
        case State::kPressed: graphic->SetTint(colors_.pressed); break;
        case State::kDisabled: graphic->SetTint(colors_.disabled); break;
    }
}

}  // namespace fp
