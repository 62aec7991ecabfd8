#pragma once
// The full-screen panel of our own advertisements. It runs their countdowns on real time, so an
// advertisement plays out while the game is paused, and shows the one playing: its title, the
// seconds left and a close button, which reads "Skip" (no reward) on a video that has not paid
// yet and is locked on an interstitial until it may be closed. The back key presses it.
// The component's entity stays active; `screen` is what appears.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Button;
class Text;

class AdPanel : public Component {
public:
    // --- Authored ---
    Ref<Entity> screen;
    Ref<Text> titleText, countdownText, closeText;
    Ref<Button> closeButton;

    static constexpr const char* kRewardedTitle = "Watch to earn bonus points";
    static constexpr const char* kInterstitialTitle = "Frostpaw: new quests every season";

    // The close button's click handler.
    void OnClosePressed();

    // "Reward in 4 s", "Closes in 3 s": the countdown line for whole seconds rounded up.
    static std::string CountdownLine(bool rewarded, float secondsLeft);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Refresh();
};

}  // namespace fp
