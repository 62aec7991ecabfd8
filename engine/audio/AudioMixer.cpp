/*
 * Renders one block of output by adding up every voice. It reads voice positions without advancing
 * them; AudioSource::Advance does that.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace fp {

void AudioMixer::Mix(const std::vector<AudioVoice>& voices, float masterVolume, int outputRate,
                     int frameCount, std::vector<float>& out) {
    // Sized and zeroed before any early return, so the caller gets silence and no stale samples.
    out.assign(static_cast<std::size_t>(std::max(frameCount, 0)), 0.0f);
    if (outputRate <= 0) return;
    const double secondsPerFrame = 1.0 / outputRate;
    for (const AudioVoice& voice : voices) {
        const float gain = voice.gain * masterVolume;
        if (!voice.clip || gain <= 0) continue;
        const double length = voice.clip->length();
        if (length <= 0) continue;
        const double step = secondsPerFrame * voice.pitch;
        for (std::size_t i = 0; i < out.size(); ++i) {
            double at = voice.position + step * static_cast<double>(i);
            if (voice.loop) {
                // SampleAtLooped is silent past the end, so 2.5 s into a 2 s loop is read at 0.5.
                out[i] += gain * voice.clip->SampleAtLooped(std::fmod(at, length));
                continue;
            }
            // Pitch is never negative, so no later sample can be back inside the clip.
            if (at >= length) break;
            out[i] += gain * voice.clip->SampleAt(at);
        }
    }
    // Clamped after summing, so voices of opposite sign can cancel first.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace fp
