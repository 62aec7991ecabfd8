#pragma once
// A survival meter: a value between 0 and a maximum shown as the fill of a progress bar, with
// one-shot warnings when the fill falls below 30 % and below 20 % and when the value empties.
// An increment or a refill re-arms the two warnings; the empty warning fires once in the meter's
// life (a new run reloads the scene and builds fresh meters).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace fp {

class ProgressBar;

using DecreasingSliderDelegate = Event<void()>;

class DecreasingSlider : public Component {
public:
    // Takes the progress bar of the meter's own entity unless one was set.
    void AssignSlider();
    // Full at `val`; the latches keep their states.
    void Init(float val);
    void DecrementSliderValue(float val);
    // Stops at the maximum; re-arms at most one warning per call, the 20 % one first.
    void IncrementSliderValue(float val);
    void IncrementCurrentValue(float incValue) { IncrementSliderValue(incValue); }
    // Full again; re-arms the 30 % and 20 % warnings, never the empty one.
    void Refill();

    float CurrentValue() const { return currentValue_; }
    float MaxValue() const { return maxValue_; }
    bool HasCalledLessThan20() const { return hasCalledLessThan20Delegate_; }
    bool HasCalledLessThan30() const { return hasCalledLessThan30Delegate_; }
    bool HasCalledEmpty() const { return hasCalledEmptyDelegate_; }

    void SetProgressBar(ProgressBar* bar);
    ProgressBar* progressBar() const { return progressBar_.Get(); }

    DecreasingSliderDelegate SliderEmpty;
    DecreasingSliderDelegate SliderLessThan20;
    DecreasingSliderDelegate SliderLessThan30;

    // Fill thresholds, single precision so 30 of 100 counts as 30 % everywhere.
    static constexpr float kLessThan30 = 0.3f;
    static constexpr float kLessThan20 = 0.2f;

protected:
    void OnStart() override { AssignSlider(); }

private:
    // Sets the bar's fill (the bar clamps it) and answers the clamped fill it shows.
    float ShowFill(float fill);
    float Fraction() const;

    Ref<ProgressBar> progressBar_;
    bool hasCalledLessThan20Delegate_ = false;
    bool hasCalledLessThan30Delegate_ = false;
    bool hasCalledEmptyDelegate_ = false;
    float minValue_ = 0;
    float maxValue_ = 0;
    float currentValue_ = 0;
};

}  // namespace fp
