/*
 * Builds the clip one sample at a time from seeded noise, shapes it with a decay, three swells and
 * an opening crack, then scales the whole buffer to a common peak. The loop carries rumble and
 * previous between samples, so they must be computed in order.
 */
#include "engine/fx/ThunderSound.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace fp {

std::shared_ptr<AudioClip> SynthesiseThunder(float seconds, std::uint64_t seed, int sampleRate) {
    Random random(seed);
    // 3.5 seconds at 22050 Hz make 77175 samples; zero or negative seconds make an empty clip.
    const std::size_t count =
        seconds > 0 ? static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)) : 0;
    std::vector<float> samples(count);
    // A few swells at random moments give the rolling of distant thunder.
    float swellAt[3], swellWidth[3];
    for (int i = 0; i < 3; ++i) {
        swellAt[i] = random.Range(0.1f, 0.7f) * seconds;
        swellWidth[i] = random.Range(0.15f, 0.4f);
    }
    float rumble = 0, previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float white = random.Range(-1.0f, 1.0f);
        // Leaky integration of white noise: a deep, brown rumble.
        rumble = 0.985f * rumble + 0.15f * white;
        float level = std::exp(-2.5f * t / std::max(seconds, 0.1f));
        for (int s = 0; s < 3; ++s) {
            const float d = (t - swellAt[s]) / swellWidth[s];
            level += 0.6f * std::exp(-d * d);
        }
        // The crack falls linearly to nothing over the first 0.08 seconds.
        const float crack = t < 0.08f ? (1 - t / 0.08f) * white : 0;
        // Ramps down over the last 0.3 seconds so the clip does not end in a click.
        const float fadeOut = std::min(1.0f, (seconds - t) / 0.3f);
        float sample = (0.8f * rumble * level + 0.5f * crack) * fadeOut;
        // A gentle low-pass keeps the crack from being shrill.
        sample = 0.6f * sample + 0.4f * previous;
        previous = sample;
        samples[i] = sample;
    }
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // Silence or an empty buffer has no peak to divide by. A peak of 1.8 halves each sample.
    if (peak > 0) {
        for (float& s : samples) s *= 0.9f / peak;
    }
    return std::make_shared<AudioClip>("Thunder", sampleRate, std::move(samples));
}

}  // namespace fp
