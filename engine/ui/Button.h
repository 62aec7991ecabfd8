#pragma once
// A tappable widget: a press and a release on the same button raise onClick.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace fp {

class Button : public Selectable {
public:
    Event<void()> onClick;

    // Clicks it from code, as a tap would: nothing when not interactable or not live.
    void Click();

    PointerEventMask HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | kPointerClick;
    }
    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace fp
