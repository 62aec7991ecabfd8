#pragma once
// Switches its entity off a while after each time it is switched on: a hit spark, a hint.
#include "engine/core/Component.h"

namespace fp {

class DisableEntity : public Component {
public:
    float disableDelay = 1;  // seconds

    void DisableSelf();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace fp
