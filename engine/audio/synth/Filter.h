#pragma once
// Filters that shape a voice's or a noise's colour, one sample at a time.
namespace fp::synth {

// One pole: a gentle 6 dB per octave low-pass; High() is the rest of the signal.
class OnePole {
public:
    OnePole(float cutoffHz, int sampleRate) { SetCutoff(cutoffHz, sampleRate); }
    void SetCutoff(float cutoffHz, int sampleRate);
    float Low(float in) {
        state_ += coefficient_ * (in - state_);
        return state_;
    }
    float High(float in) { return in - Low(in); }

private:
    float coefficient_ = 1;
    float state_ = 0;
};

// A resonant two-pole state-variable filter (trapezoidal form, stable at any cutoff below
// Nyquist); each call gives the low, band and high outputs of one input sample.
class StateVariable {
public:
    struct Out {
        float low, band, high;
    };
    // `resonance` in [0, 1): 0 is smooth, towards 1 it rings at the cutoff.
    StateVariable(float cutoffHz, float resonance, int sampleRate);
    void SetCutoff(float cutoffHz);
    Out Process(float in) {
        const float v3 = in - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {v2, v1, in - k_ * v1 - v2};
    }

private:
    int sampleRate_;
    float k_;  // damping
    float g_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

}  // namespace fp::synth
