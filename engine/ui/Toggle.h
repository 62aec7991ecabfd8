#pragma once
// An on/off widget: a click flips it. In a ToggleGroup at most one member is on; turning one on
// turns the one that was on off first, so listeners hear the old "off" before the new "on".
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace fp {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<void(bool)> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes. Turning off the only member that is on of a
    // group that does not allow switching off is refused.
    void SetIsOn(bool on) { Set(on, true); }
    // The same without any event, here or on group members it turns off.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.Get(); }
    // Joining while on turns the group's other members off, silently.
    void SetGroup(ToggleGroup* group);
    // Shown (enabled) exactly while the toggle is on; optional.
    void SetCheckmark(Graphic* checkmark);

    PointerEventMask HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | kPointerClick;
    }
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void RefreshCheckmark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> checkmark_;
};

}  // namespace fp
