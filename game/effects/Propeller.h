#pragma once
// The electricity spell's visual: shoots along the player's current heading at 25 units per
// second, following it as the player turns, and removes itself after two seconds. The spell's
// damage is the player's, applied at the throw; this carries none.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Transform;

class Propeller : public Component {
public:
    static constexpr float kSpeed = 25.0f;    // units per second
    static constexpr float kLifetime = 2.0f;  // seconds

    Ref<Transform> myTransform;
    Ref<Transform> playerTransform;

    void Init(Transform& pTransform);

    // Seconds since Init (0 before it).
    float age() const { return age_; }
    bool initialised() const { return initialised_; }

protected:
    void OnFrame() override;

private:
    float age_ = 0;
    bool initialised_ = false;
};

}  // namespace fp
