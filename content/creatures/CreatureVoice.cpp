#include "content/creatures/CreatureVoice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math/Math.h"

namespace fp::content {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A small deterministic noise source: the clip must not change from run to run.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 24) * 2 - 1;
    }

private:
    std::uint64_t state_;
};

// Rise over `attack`, then fall away to silence at the syllable's end.
float Envelope(float t, float length, float attack) {
    if (t < attack) return t / attack;
    const float rest = std::max(length - attack, 1e-4f);
    const float fall = 1 - (t - attack) / rest;
    return std::max(0.0f, fall * fall * (3 - 2 * fall));
}

}  // namespace

std::shared_ptr<AudioClip> CreatureVoice::Make(const std::string& name, const VoiceRecipe& r) {
    const int count = std::max(1, static_cast<int>(r.seconds * kSampleRate));
    std::vector<float> samples(static_cast<std::size_t>(count));
    const int syllables = std::max(1, r.syllables);
    const float syllableLength = r.seconds / static_cast<float>(syllables);
    // The gap between syllables is a fifth of each, so a bleat stutters and a roar does not.
    const float voiced = syllables > 1 ? syllableLength * 0.8f : syllableLength;
    const float attack = std::min(r.attack, voiced * 0.5f);
    const int harmonics = 1 + static_cast<int>(r.brightness * 5);
    Rng rng(r.seed);
    float lowNoise = 0;
    double phase = 0;
    float peak = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float along = t / r.seconds;
        float hz = r.startHz * std::pow(r.endHz / r.startHz, along);
        hz *= 1 + r.vibratoDepth * static_cast<float>(std::sin(kTwoPi * r.vibratoHz * t));
        phase += kTwoPi * hz / kSampleRate;
        float tone = 0;
        for (int h = 1; h <= harmonics; ++h) tone += static_cast<float>(std::sin(phase * h)) / h;
        // One-pole low-pass keeps the noise a breathy rasp rather than hiss.
        lowNoise += (rng.Next() - lowNoise) * (0.15f + 0.5f * r.brightness);
        float sample = math::Lerp(tone, lowNoise * 2.5f, r.rasp);
        if (r.growlHz > 0)
            sample *= 0.6f + 0.4f * static_cast<float>(std::sin(kTwoPi * r.growlHz * t));
        const float inSyllable = std::fmod(t, syllableLength);
        sample *= inSyllable < voiced ? Envelope(inSyllable, voiced, attack) : 0.0f;
        samples[static_cast<std::size_t>(i)] = sample;
        peak = std::max(peak, std::fabs(sample));
    }
    if (peak > 0) {
        for (float& s : samples) s *= 0.8f / peak;
    }
    return std::make_shared<AudioClip>(name, kSampleRate, std::move(samples));
}

}  // namespace fp::content
