#pragma once
// Mixes into memory so tests can look at what would have been heard.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace fp {

class LoopbackBackend final : public AudioBackend {
public:
    explicit LoopbackBackend(int sampleRate = AudioClip::kDefaultSampleRate)
        : sampleRate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultSampleRate) {}

    const char* name() const override { return "loopback"; }
    int sampleRate() const override { return sampleRate_; }
    bool wantsSamples() const override { return true; }
    void Submit(const float* samples, int count) override {
        samples_.insert(samples_.end(), samples, samples + count);
    }

    // Everything mixed since the last Clear.
    const std::vector<float>& samples() const { return samples_; }
    void Clear() { samples_.clear(); }

private:
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace fp
