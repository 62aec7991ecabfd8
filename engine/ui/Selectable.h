#pragma once
// What buttons, toggles, sliders and input fields share: an interactable flag, and the tint of a
// target graphic that follows the pointers - highlighted while one is over it, pressed while one
// that pressed it is over it, disabled while not interactable. A widget that is not interactable
// still takes the pointers that hit it; it just ignores them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/ui/PointerHandler.h"

namespace fp {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };
    enum class State { kNormal, kHighlighted, kPressed, kDisabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    // The graphic that shows the state; the graphic on the same entity unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    State state() const;

    PointerEventMask HandledPointerEvents() const override {
        return kPointerDown | kPointerUp | kPointerEnter | kPointerExit;
    }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Interactable and live: what every reaction of a widget checks first.
    bool CanInteract() const { return interactable_ && isActiveAndEnabled(); }
    void RefreshTint();

private:
    bool interactable_ = true;
    ColorBlock colors_;
    Ref<Graphic> target_;
    bool targetChosen_ = false;
    // Pointers pressing / over it: several fingers may share one widget.
    int pressCount_ = 0;
    int hoverCount_ = 0;
};

}  // namespace fp
