#pragma once
// A button that is held: onPress when a pointer (or code, for a keyboard key) presses it, and
// onRelease when that hold ends - the last pointer lifting, the code releasing it, or the button
// going away (disabled, hidden) while held, so a hold can never stay stuck. Taps still click.
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace fp {

class HoldButton : public Button {
public:
    Event<void()> onPress;
    Event<void()> onRelease;

    bool IsHeld() const { return held_; }
    // From code, as a finger would: nothing when not interactable or not live, or already held.
    void Press();
    void Release();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    // A hold from code has no pointer over the button; it still looks pressed.
    void ShowHeld();

    bool held_ = false;
    int pointersDown_ = 0;
};

}  // namespace fp
