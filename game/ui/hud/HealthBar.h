#pragma once
// The health bar over a creature's head: an image fill that turns yellow at 30 % and red at 10 %
// of full health, raising OnHealthZero on every display update at zero health (no latch: the
// creature unsubscribes in its own handler) and hiding itself then.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"

namespace fp {

class Image;

class HealthBar : public Component {
public:
    HealthBar();

    Ref<Image> progressImage;
    Event<void()> OnHealthZero;

    // Full at `maxHealth`, green again, and shown.
    void Init(int maxHealth);
    void SetHealth();
    // Answers the health left, never below 0.
    int ReduceHealth(int health);
    void SetCurrentHealth(int health);

    int MaxHealth() const { return maxHealth_; }
    int CurrentHealth() const { return currentHealth_; }

    static constexpr float kLessThan30 = 0.3f;
    static constexpr float kLessThan10 = 0.1f;

private:
    int maxHealth_ = 0;
    int currentHealth_ = 0;
    Color normalColor_;
    Color lessThan30Color_;
    Color lessThan10Color_;
};

}  // namespace fp
