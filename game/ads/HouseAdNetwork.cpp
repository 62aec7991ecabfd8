/*
 * Runs one advertisement at a time as a countdown: Show starts it, Advance drains it, and either
 * the end of the countdown or Close ends it through Finish.
 */
#include "game/ads/HouseAdNetwork.h"

namespace fp {

void HouseAdNetwork::Show(AdKind kind, Done done) {
    if (showing_) {
        if (done) done(AdOutcome::kFailed);
        return;
    }
    showing_ = true;
    kind_ = kind;
    secondsShown_ = 0;
    secondsLeft_ = kind == AdKind::kRewardedVideo ? timing_.rewardedSeconds : timing_.interstitialSeconds;
    done_ = std::move(done);
}

void HouseAdNetwork::Advance(float seconds) {
    if (!showing_ || seconds <= 0) return;
    secondsShown_ += seconds;
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) {
        secondsLeft_ = 0;
        Finish(AdOutcome::kWatched);
    }
}

bool HouseAdNetwork::CanClose() const {
    if (!showing_) return false;
    return kind_ == AdKind::kRewardedVideo || secondsShown_ >= timing_.interstitialLockSeconds;
}

void HouseAdNetwork::Close() {
    if (!CanClose()) return;
    Finish(kind_ == AdKind::kRewardedVideo ? AdOutcome::kClosedEarly : AdOutcome::kWatched);
}

void HouseAdNetwork::Finish(AdOutcome outcome) {
    showing_ = false;
    // The callback is moved out after showing_ is cleared and before it runs, so it may call Show
    // at once without its new callback being wiped.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(outcome);
}

}  // namespace fp
