#pragma once
// No sound card (headless runs, tests): discards the output and so lets the mixer skip it.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace fp {

class NullBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    int sampleRate() const override { return AudioClip::kDefaultSampleRate; }
    bool wantsSamples() const override { return false; }
    void Submit(const float*, int) override {}
};

}  // namespace fp
