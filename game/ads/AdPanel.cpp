/*
 * Drives the ad clock and mirrors the house network's state on screen. Each frame OnFrame advances
 * the manager before Refresh reads the result, so the panel shows this frame's countdown. The
 * click handler and the back key share OnClosePressed, which leaves the decision to the network's
 * CanClose.
 */
#include "game/ads/AdPanel.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"

namespace fp {

std::string AdPanel::CountdownLine(bool rewarded, float secondsLeft) {
    // Rounding up keeps 1 on display until time runs out: 3.2 shows 4, and 0 or less shows 0.
    const int seconds = secondsLeft > 0 ? static_cast<int>(std::ceil(secondsLeft)) : 0;
    return (rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds) + " s";
}

void AdPanel::OnCreate() { Refresh(); }

void AdPanel::OnFrame() {
    AdsManager::Shared().Advance(scene().time().unscaledDeltaTime());
    Refresh();
}

// After every frame tick: the HUD and the menu have seen the advertisement and left the key.
void AdPanel::OnLateFrame() {
    if (InputSystem::Of(scene()).BackKeyDown()) OnClosePressed();
}

void AdPanel::OnClosePressed() {
    HouseAdNetwork* house = AdsManager::Shared().House();
    // The back key can arrive while no ad is showing or while closing is locked, so the button's
    // own lock is not enough.
    if (!house || !house->CanClose()) return;
    house->Close();
    Refresh();
}

void AdPanel::Refresh() {
    const HouseAdNetwork* house = AdsManager::Shared().House();
    const bool showing = house && house->IsShowing();
    // SetActive is called only on a change, though Refresh runs every frame.
    if (Entity* shown = screen.Get(); shown && shown->activeSelf() != showing) shown->SetActive(showing);
    if (!showing) return;
    const bool rewarded = house->ShowingKind() == AdKind::kRewardedVideo;
    if (Text* title = titleText.Get()) title->text = rewarded ? kRewardedTitle : kInterstitialTitle;
    if (Text* countdown = countdownText.Get())
        countdown->text = CountdownLine(rewarded, house->SecondsLeft());
    if (Button* close = closeButton.Get()) close->SetInteractable(house->CanClose());
    if (Text* label = closeText.Get()) label->text = rewarded ? "Skip (no reward)" : "Close";
}

}  // namespace fp
