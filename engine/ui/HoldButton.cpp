/*
 * Turns pointer presses and code calls into one hold with a single onPress and a single onRelease.
 * The held flag makes repeated presses and releases harmless, while a pointer count keeps the hold
 * until the last finger lifts.
 */
#include "engine/ui/HoldButton.h"

#include "engine/ui/Graphic.h"

namespace fp {

void HoldButton::Press() {
    if (held_ || !CanInteract()) return;
    held_ = true;
    ShowHeld();
    onPress.Invoke();
}

void HoldButton::Release() {
    if (!held_) return;
    // State is cleared before onRelease is raised, so a handler that calls Release again returns
    // at once.
    held_ = false;
    pointersDown_ = 0;
    RefreshTint();
    onRelease.Invoke();
}

void HoldButton::OnPointerDown(const PointerEventData& event) {
    Button::OnPointerDown(event);
    ++pointersDown_;
    Press();
}

void HoldButton::OnPointerUp(const PointerEventData& event) {
    Button::OnPointerUp(event);
    if (pointersDown_ > 0) --pointersDown_;
    // With two fingers down the count goes 2, 1, 0, and only the second lift releases.
    if (pointersDown_ == 0) Release();
}

void HoldButton::OnPointerEnter(const PointerEventData& event) {
    Button::OnPointerEnter(event);
    // Comes after the base handler so that the pressed tint is the last one set while held.
    ShowHeld();
}

void HoldButton::OnPointerExit(const PointerEventData& event) {
    Button::OnPointerExit(event);
    ShowHeld();
}

void HoldButton::OnDisable() {
    Button::OnDisable();
    Release();
}

void HoldButton::ShowHeld() {
    if (!held_ || !interactable()) return;
    if (Graphic* graphic = targetGraphic()) graphic->SetTint(colors().pressed);
}

}  // namespace fp
