/*
 * Collects a sound as mono float samples, then shapes it and exports it as a clip. Notes and other
 * buffers are summed in through Add(), which decides what happens beyond the ends. Sums may pass 1
 * in the meantime: Normalise() rescales them in place, while ToClip() clamps only its copy.
 */
#include "engine/audio/synth/SoundBuffer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace fp::synth {

// samples_ is sized from the checked sampleRate_, so that member must stay declared before it.
SoundBuffer::SoundBuffer(int sampleRate, float seconds, bool loops)
    : sampleRate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultSampleRate),
      loops_(loops),
      samples_(
          static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate_))) {}

void SoundBuffer::Add(long index, float value) {
    const long n = static_cast<long>(samples_.size());
    if (n == 0) return;
    if (index < 0 || index >= n) {
        if (!loops_) return;
        // The remainder of a negative index is negative, so n is added back: with n = 100, -3
        // lands on 97 and 205 on 5.
        index = ((index % n) + n) % n;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void SoundBuffer::Mix(const SoundBuffer& other, float gain, float atSeconds) {
    // Nothing is resampled, so both buffers need the same rate to keep the other's pitch.
    const long offset = std::lround(atSeconds * static_cast<float>(sampleRate_));
    const long n = other.size();
    for (long i = 0; i < n; ++i)
        Add(offset + i, gain * other.samples_[static_cast<std::size_t>(i)]);
}

float SoundBuffer::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

float SoundBuffer::Rms() const {
    if (samples_.empty()) return 0;
    double sum = 0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

void SoundBuffer::Normalise(float peak) {
    const float loudest = Peak();
    // Silence has no peak to scale from and would divide by zero, so it stays as it is.
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : samples_) s *= scale;
}

void SoundBuffer::FadeEdges(float inSeconds, float outSeconds) {
    const std::size_t n = samples_.size();
    const auto in =
        std::min(n, static_cast<std::size_t>(inSeconds * static_cast<float>(sampleRate_)));
    const auto out =
        std::min(n, static_cast<std::size_t>(outSeconds * static_cast<float>(sampleRate_)));
    // The outermost sample becomes 0: a fade of 4 samples has gains 0, 0.25, 0.5 and 0.75. The
    // fade-out mirrors this from the end.
    for (std::size_t i = 0; i < in; ++i)
        samples_[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i)
        samples_[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void SoundBuffer::FoldTailIntoHead(float seconds) {
    const std::size_t n = samples_.size();
    // At most half the buffer, so the head and tail being blended never overlap.
    const auto fold =
        std::min(n / 2, static_cast<std::size_t>(seconds * static_cast<float>(sampleRate_)));
    if (fold == 0) return;
    const std::size_t keep = n - fold;
    for (std::size_t i = 0; i < fold; ++i) {
        // Equal power: the two halves are unrelated noise, so their powers add.
        const float x = static_cast<float>(i) / static_cast<float>(fold);
        const float headGain = std::sin(1.5707963f * x);
        const float tailGain = std::cos(1.5707963f * x);
        // At i = 0 this is samples_[keep] alone, the sample that used to follow the new last one,
        // so the loop's end runs on into its start.
        samples_[i] = samples_[i] * headGain + samples_[keep + i] * tailGain;
    }
    samples_.resize(keep);
}

std::shared_ptr<AudioClip> SoundBuffer::ToClip(const std::string& name) const {
    std::vector<float> clamped(samples_);
    for (float& s : clamped) s = std::clamp(s, -1.0f, 1.0f);
    return std::make_shared<AudioClip>(name, sampleRate_, std::move(clamped));
}

}  // namespace fp::synth
