/*
 * Keeps the member list that toggles join and leave through SetGroup, and switches members off on
 * their behalf. Toggle::Set calls TurnOthersOff before it turns its own toggle on, which is what
 * keeps at most one on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace fp {

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->isOn()) on.push_back(toggle.Get());
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) { TurnOthersOff(nullptr, notify); }

void ToggleGroup::Register(Toggle& toggle) {
    for (const Ref<Toggle>& member : toggles_) {
        // Joining twice keeps one entry and the first position.
        if (member.Get() == &toggle) return;
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& member) {
                                      // Entries whose toggle is gone are swept out here too.
                                      return !member || member.Get() == &toggle;
                                  }),
                   toggles_.end());
}

void ToggleGroup::TurnOthersOff(const Toggle* keep, bool notify) {
    // Members copied: listeners may join or leave while hearing about it.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& toggle : members) {
        if (!toggle || toggle.Get() == keep || !toggle->isOn()) continue;
        // Written directly because Toggle::Set would refuse to switch off when allowSwitchOff is
        // false.
        toggle->isOn_ = false;
        toggle->RefreshCheckmark();
        if (notify) toggle->onValueChanged.Invoke(false);
    }
}

}  // namespace fp
