/*
 * Raises onClick for a pointer click or a call from code, provided the button can be interacted
 * with at that moment.
 */
#include "engine/ui/Button.h"

namespace fp {

void Button::Click() {
    if (CanInteract()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& /*event*/) { Click(); }

}  // namespace fp
