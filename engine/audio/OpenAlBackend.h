#pragma once
// Speakers through the default OpenAL device: the mixed output is streamed into one AL source
// as a queue of short buffers. With no usable device OpenOrNull() hands back the null backend,
// and the game runs silently.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace fp {

class OpenAlBackend final : public AudioBackend {
public:
    // Null (with a warning in the log) when no device or context could be opened.
    static std::unique_ptr<OpenAlBackend> Open();
    static std::unique_ptr<AudioBackend> OpenOrNull();
    ~OpenAlBackend() override;

    const char* name() const override { return "openal"; }
    int sampleRate() const override { return sampleRate_; }
    bool wantsSamples() const override { return true; }
    void Submit(const float* samples, int count) override;

    // Output queued ahead beyond this is dropped, so latency stays bounded when frames come
    // faster than real time.
    static constexpr double kMaximumQueuedSeconds = 0.2;
    static constexpr double kPrerollSeconds = 0.05;

private:
    struct Device;
    explicit OpenAlBackend(std::unique_ptr<Device> device);
    void Reclaim();

    std::unique_ptr<Device> device_;
    int sampleRate_ = 0;
    std::vector<unsigned> freeBuffers_;
    std::vector<unsigned> allBuffers_;
    std::vector<int> queuedFrames_;  // per queued buffer, oldest first
    std::vector<short> pcm_;
};

}  // namespace fp
