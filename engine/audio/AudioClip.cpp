/*
 * Builds clips from generated or supplied samples and reads them back at fractional positions. The
 * generators size their buffers through SampleCountFor. Both readers turn seconds into a sample
 * index and interpolate linearly, differing only in what follows the last sample.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/math/Math.h"

namespace fp {

namespace {
std::size_t SampleCountFor(float seconds, int sampleRate) {
    // Rounds to the nearest sample: 0.5 s at 44100 gives 22050. Zero, negative or NaN durations
    // give an empty clip.
    return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * sampleRate)) : 0;
}
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate),
      samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Tone(float frequency, float seconds, int sampleRate,
                                           float amplitude) {
    // The constructor's own fallback would come too late, since the sample count and step are
    // computed from the rate here.
    if (sampleRate <= 0) sampleRate = kDefaultSampleRate;
    std::vector<float> samples(SampleCountFor(seconds, sampleRate));
    // Radians per sample: 441 Hz at 44100 repeats every 100 samples. Multiplying by i avoids the
    // drift of a running sum.
    const double step = 2.0 * math::kPi * frequency / sampleRate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * static_cast<float>(std::sin(step * static_cast<double>(i)));
    }
    return std::make_shared<AudioClip>("Tone", sampleRate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Silence(float seconds, int sampleRate) {
    if (sampleRate <= 0) sampleRate = kDefaultSampleRate;
    return std::make_shared<AudioClip>("Silence", sampleRate,
                                       std::vector<float>(SampleCountFor(seconds, sampleRate)));
}

std::shared_ptr<AudioClip> AudioClip::Noise(float seconds, std::uint64_t seed, int sampleRate,
                                            float amplitude) {
    if (sampleRate <= 0) sampleRate = kDefaultSampleRate;
    Random random(seed);
    std::vector<float> samples(SampleCountFor(seconds, sampleRate));
    for (float& s : samples) s = amplitude * random.Range(-1.0f, 1.0f);
    return std::make_shared<AudioClip>("Noise", sampleRate, std::move(samples));
}

float AudioClip::SampleAt(double seconds) const {
    const double index = seconds * sampleRate_;
    // Written as a negation so that NaN is rejected along with negative times.
    if (!(index >= 0) || samples_.empty()) return 0;
    const auto first = static_cast<std::size_t>(index);
    if (first >= samples_.size()) return 0;
    const float t = static_cast<float>(index - static_cast<double>(first));
    // The last sample fades towards silence: samples {0.2, 0.6} at rate 2 read 0.4 at 0.25 s and
    // 0.3 at 0.75 s.
    const float next = first + 1 < samples_.size() ? samples_[first + 1] : 0.0f;
    return samples_[first] + (next - samples_[first]) * t;
}

// Does not wrap the time itself: the caller must reduce it to below length(), or it gets silence.
float AudioClip::SampleAtLooped(double seconds) const {
    const double index = seconds * sampleRate_;
    if (!(index >= 0) || samples_.empty()) return 0;
    const auto first = static_cast<std::size_t>(index);
    if (first >= samples_.size()) return 0;
    const float t = static_cast<float>(index - static_cast<double>(first));
    const float next = samples_[first + 1 < samples_.size() ? first + 1 : 0];
    return samples_[first] + (next - samples_[first]) * t;
}

}  // namespace fp
