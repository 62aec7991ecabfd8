#pragma once
// Our own network: full-screen advertisements for the game itself, drawn by the game, available
// on every platform. A rewarded video counts down and earns its reward at zero; closing it
// earlier forfeits the reward. An interstitial can be closed once its lock has run out and ends
// by itself at the end of its countdown.
#include "game/ads/AdNetwork.h"

namespace fp {

// Real seconds.
struct HouseAdTiming {
    float rewardedSeconds = 5;
    float interstitialSeconds = 6;
    float interstitialLockSeconds = 2;
};

class HouseAdNetwork final : public AdNetwork {
public:
    using Timing = HouseAdTiming;
    explicit HouseAdNetwork(Timing timing = {}) : timing_(timing) {}

    std::string Name() const override { return "house"; }
    bool IsReady(AdKind) const override { return !showing_; }
    void Show(AdKind kind, Done done) override;
    void Advance(float seconds) override;

    // For the full-screen panel.
    bool IsShowing() const { return showing_; }
    AdKind ShowingKind() const { return kind_; }
    float SecondsLeft() const { return secondsLeft_; }
    bool CanClose() const;
    // The player's close button; ignored while an interstitial is still locked.
    void Close();

private:
    void Finish(AdOutcome outcome);

    Timing timing_;
    bool showing_ = false;
    AdKind kind_ = AdKind::kInterstitial;
    float secondsLeft_ = 0;
    float secondsShown_ = 0;
    Done done_;
};

}  // namespace fp
