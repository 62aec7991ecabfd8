#pragma once
// Removes a one-shot effect once it has played out: when none of the particle systems on it or
// below it has a particle left (and at least `minimum` seconds have passed), or after `maximum`
// seconds whatever happens. Effects that a character keeps and replays do not carry it.
#include "engine/core/Component.h"

namespace fp::content {

class EffectLifetime : public Component {
public:
    float minimum = 0.2f;  // seconds
    float maximum = 6.0f;  // seconds

    float age() const { return age_; }

protected:
    void OnFrame() override;

private:
    float age_ = 0;
    bool leaving_ = false;
};

}  // namespace fp::content
