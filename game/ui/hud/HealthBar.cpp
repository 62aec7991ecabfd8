/*
 * Keeps a whole-number health count and draws it as an image's fill and colour. Init sets the
 * maximum; later changes store the new count and then go through SetHealth, which clamps it,
 * raises the event and redraws.
 */
#include "game/ui/hud/HealthBar.h"

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"

namespace fp {

HealthBar::HealthBar()
    : normalColor_{0, 1, 0, 1},
      lessThan30Color_{1, 235.0f / 255, 4.0f / 255, 1},
      lessThan10Color_{1, 0, 0, 1} {}

void HealthBar::Init(int maxHealth) {
    maxHealth_ = maxHealth;
    currentHealth_ = maxHealth;
    if (Image* image = progressImage.Get()) {
        image->SetFillAmount(1);
        image->color = normalColor_;
    }
    entity().SetActive(true);
}

void HealthBar::SetHealth() {
    if (currentHealth_ <= 0) {
        currentHealth_ = 0;
        if (!OnHealthZero.Empty()) OnHealthZero();
        entity().SetActive(false);
    }
    // A bar without a maximum (a boss not set up yet) reads as empty, not 0 / 0.
    const float fraction =
        maxHealth_ > 0 ? static_cast<float>(currentHealth_) / static_cast<float>(maxHealth_) : 0.0f;
    Image* image = progressImage.Get();
    if (!image) return;
    image->SetFillAmount(fraction);
    // The lower bound is tested first, and both are inclusive: of 100, 10 turns red, 30 yellow,
    // and 31 leaves the colour as it is.
    if (fraction <= kLessThan10) {
        image->color = lessThan10Color_;
    } else if (fraction <= kLessThan30) {
        image->color = lessThan30Color_;
    }
}

int HealthBar::ReduceHealth(int health) {
    currentHealth_ -= health;
    // SetHealth clamps before the return: 5 less 8 stores -3, then 0.
    SetHealth();
    return currentHealth_;
}

void HealthBar::SetCurrentHealth(int health) {
    currentHealth_ = health;
    SetHealth();
}

}  // namespace fp
