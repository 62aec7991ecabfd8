/*
 * Lowers and raises a meter's value, shows it on a progress bar and raises the warnings. Each
 * change goes through Fraction and ShowFill, and the thresholds are compared with the clamped fill
 * that comes back. Init must set the maximum first, since without one the meter counts as empty.
 */
#include "game/ui/hud/DecreasingSlider.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/ui/ProgressBar.h"

namespace fp {

void DecreasingSlider::AssignSlider() {
    if (!progressBar_) progressBar_ = GetComponent<ProgressBar>();
}

void DecreasingSlider::SetProgressBar(ProgressBar* bar) {
    progressBar_ = bar;
}

void DecreasingSlider::Init(float val) {
    AssignSlider();
    minValue_ = 0;
    maxValue_ = val;
    ShowFill(1);
    currentValue_ = val;
}

float DecreasingSlider::Fraction() const {
    // An empty maximum shows an empty meter rather than 0 / 0.
    return maxValue_ > 0 ? currentValue_ / maxValue_ : 0.0f;
}

float DecreasingSlider::ShowFill(float fill) {
    ProgressBar* bar = progressBar_.Get();
    // Without a bar the clamped fill is still returned, so the warnings work for a meter that
    // shows nothing.
    if (!bar) return std::clamp(fill, 0.0f, 1.0f);
    bar->SetFillAmount(fill);
    return bar->fillAmount();
}

void DecreasingSlider::DecrementSliderValue(float val) {
    currentValue_ -= val;
    const float fill = ShowFill(Fraction());
    if (currentValue_ <= minValue_) {
        currentValue_ = minValue_;
        ShowFill(0);
        // The latch is set only when somebody listens, so a listener added after the meter ran
        // empty is still told at the next decrement.
        if (!SliderEmpty.Empty() && !hasCalledEmptyDelegate_) {
            hasCalledEmptyDelegate_ = true;
            SliderEmpty();
        }
        return;
    }
    // Each latch is set before its warning goes out: a handler that lowers this meter again
    // must not see the warning still armed.
    if (fill < kLessThan30 && !SliderLessThan30.Empty() && !hasCalledLessThan30Delegate_) {
        hasCalledLessThan30Delegate_ = true;
        SliderLessThan30();
        // One warning per call: a drop from 50 to 10 of 100 raises the 30 % warning now and leaves
        // the 20 % one to the next decrement.
        return;
    }
    if (fill < kLessThan20 && !SliderLessThan20.Empty() && !hasCalledLessThan20Delegate_) {
        hasCalledLessThan20Delegate_ = true;
        SliderLessThan20();
    }
}

void DecreasingSlider::IncrementSliderValue(float val) {
    currentValue_ = std::min(currentValue_ + val, maxValue_);
    const float fill = ShowFill(Fraction());
    // With both latches set, a rise from 10 to 50 of 100 clears only the 20 % latch; the 30 % one
    // waits for another increment.
    if (fill > kLessThan20 && hasCalledLessThan20Delegate_) {
        hasCalledLessThan20Delegate_ = false;
    } else if (fill > kLessThan30 && hasCalledLessThan30Delegate_) {
        hasCalledLessThan30Delegate_ = false;
    }
}

void DecreasingSlider::Refill() {
    currentValue_ = maxValue_;
    ShowFill(1);
    hasCalledLessThan20Delegate_ = false;
    hasCalledLessThan30Delegate_ = false;
}

}  // namespace fp
