/*
 * Turns clicks on its own button into positions taken in rotation from a list, and hands each to
 * OnPortPlayer. Init has to supply the places first, as a press with none does nothing.
 */
#include "game/ui/hud/PortalButton.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace fp {

void PortalButton::OnCreate() {
    if (auto* button = GetComponent<Button>())
        button->onClick.Add(this, &PortalButton::OnSelfPressed);
}

void PortalButton::OnDestroy() {
    OnPortPlayer.Reset();
    if (auto* button = GetComponent<Button>())
        button->onClick.Remove(this, &PortalButton::OnSelfPressed);
}

void PortalButton::Init(const std::vector<Ref<Transform>>& portPlaces, int startingIndex) {
    portPlaces_ = portPlaces;
    // With 4 places, a start of 1 gives 2, while 3 gives 4, which is past the end and becomes 0.
    currentIndex_ = startingIndex + 1;
    if (currentIndex_ >= static_cast<int>(portPlaces_.size()) || currentIndex_ < 0)
        currentIndex_ = 0;
}

void PortalButton::OnSelfPressed() {
    if (portPlaces_.empty()) return;
    Image* image = GetComponent<Image>();
    if (image) {
        // The fill is also the cool-down state: anything but exactly full rejects the press.
        if (image->fillAmount() != 1.0f) return;  // cooling down
        image->SetFillAmount(0);
        TweenFill(
            *image, [image] { return image->fillAmount(); },
            [image](float v) { image->SetFillAmount(v); }, 1, kCoolDown);
    }
    Transform* place = portPlaces_[static_cast<std::size_t>(currentIndex_)].Get();
    // The index moves on even when this place no longer exists, so the next press tries the
    // following one.
    currentIndex_ = (currentIndex_ + 1) % static_cast<int>(portPlaces_.size());
    if (place && OnPortPlayer) OnPortPlayer(place->position());
}

}  // namespace fp
