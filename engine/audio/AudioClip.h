#pragma once
// A mono sound: float samples in [-1, 1] at a sample rate. Immutable once made, so sources and
// the mixer share one clip through shared_ptr. The content synthesises its sounds with the
// generators below.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fp {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    // A sine wave.
    static std::shared_ptr<AudioClip> Tone(float frequency, float seconds,
                                           int sampleRate = kDefaultSampleRate,
                                           float amplitude = 1.0f);
    static std::shared_ptr<AudioClip> Silence(float seconds, int sampleRate = kDefaultSampleRate);
    // White noise, the same for the same seed.
    static std::shared_ptr<AudioClip> Noise(float seconds, std::uint64_t seed,
                                            int sampleRate = kDefaultSampleRate,
                                            float amplitude = 1.0f);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int sampleCount() const { return static_cast<int>(samples_.size()); }
    const std::vector<float>& samples() const { return samples_; }
    // Seconds.
    float length() const { return static_cast<float>(samples_.size()) / sampleRate_; }

    // The sound at a time in seconds, interpolated between samples; silence outside the clip.
    float SampleAt(double seconds) const;
    // The same for a clip played as a loop: past the last sample it leads into the first, so a
    // loop whose ends match has no step at its seam.
    float SampleAtLooped(double seconds) const;

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace fp
