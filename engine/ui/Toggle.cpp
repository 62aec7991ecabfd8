/*
 * Flips an on/off state, shows it through the checkmark and keeps the toggle's group in step. Set
 * does the work for clicks and setters, while the group writes isOn_ directly when it turns a
 * member off.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace fp {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old != nullptr && old != group) old->Unregister(*this);
    group_ = group;
    if (group == nullptr) return;
    group->Register(*this);
    if (isOn_) group->TurnOthersOff(this, false);
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    checkmark_ = checkmark;
    RefreshCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (CanInteract()) SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* group = group_.Get();
    if (group != nullptr) {
        if (!on && !group->allowSwitchOff) return;
        // Runs before isOn_ is set, so listeners of the member going off find this one still off.
        if (on) group->TurnOthersOff(this, notify);
    }
    isOn_ = on;
    RefreshCheckmark();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::RefreshCheckmark() {
    if (Graphic* checkmark = checkmark_.Get()) checkmark->SetEnabled(isOn_);
}

}  // namespace fp
