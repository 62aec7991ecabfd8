#pragma once
// The teleport button: each press sends the player to the next port place, cycling, starting
// after the spawn point; its filled image empties and refills over a cool-down during which a
// press does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class PortalButton : public Component {
public:
    // Seconds of game time before the next port.
    static constexpr float kCoolDown = 20;

    // Assigned by the HUD; replaces any earlier handler.
    Callback<void(Vector3)> OnPortPlayer;

    void Init(const std::vector<Ref<Transform>>& portPlaces, int startingIndex);
    void OnSelfPressed();
    int CurrentIndex() const { return currentIndex_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int currentIndex_ = 0;
    std::vector<Ref<Transform>> portPlaces_;
};

}  // namespace fp
