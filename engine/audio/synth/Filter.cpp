/*
 * Turns cutoff frequencies into the coefficients the per-sample filters use. Filter memory is left
 * untouched, so a cutoff can move mid-note.
 */
#include "engine/audio/synth/Filter.h"

#include <algorithm>
#include <cmath>

namespace fp::synth {

void OnePole::SetCutoff(float cutoffHz, int sampleRate) {
    const float x =
        std::exp(-6.2831853f * std::max(cutoffHz, 1.0f) / static_cast<float>(sampleRate));
    coefficient_ = 1 - x;
}

StateVariable::StateVariable(float cutoffHz, float resonance, int sampleRate)
    : sampleRate_(sampleRate), k_(2 - 2 * std::clamp(resonance, 0.0f, 0.98f)) {
    SetCutoff(cutoffHz);
}

void StateVariable::SetCutoff(float cutoffHz) {
    // tan() blows up at half the sample rate, so the cutoff stops short of it: 19845 Hz at 44100.
    const float nyquistSafe = 0.45f * static_cast<float>(sampleRate_);
    const float hz = std::clamp(cutoffHz, 10.0f, nyquistSafe);
    g_ = std::tan(3.14159265f * hz / static_cast<float>(sampleRate_));
    a1_ = 1 / (1 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

}  // namespace fp::synth
