#pragma once
// Keeps at most one of its toggles on. With allowSwitchOff the one that is on may be turned off
// (leaving none on); without it, only turning another on (or SetAllTogglesOff) moves it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    // Turns every member off, raising their events when asked; allowed whatever allowSwitchOff.
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Every member but `keep` (which may be null) goes off, in the order they joined.
    void TurnOthersOff(const Toggle* keep, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace fp
