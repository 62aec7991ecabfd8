/*
 * Mixes seeded noise into a buffer the caller owns: two functions run it through a filter sample
 * by sample, and the third scatters short notes at random times.
 */
#include "content/audio/Textures.h"

#include <cmath>

#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Oscillator.h"

namespace fp::content::audio {

void Whoosh(SoundBuffer& out, float atSeconds, float seconds, float fromHz, float toHz, float gain,
            std::uint64_t seed) {
    // The glide is geometric, so it sounds even: from 400 to 1600 Hz it passes 800 halfway. Both
    // frequencies must be above zero. The squared sine starts and ends at silence, which avoids
    // clicks.
    const int rate = out.sampleRate();
    const long start = std::lround(atSeconds * static_cast<float>(rate));
    const long count = std::lround(seconds * static_cast<float>(rate));
    synth::StateVariable band(fromHz, 0.5f, rate);
    synth::Noise noise(seed);
    for (long i = 0; i < count; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(count);
        if (i % 32 == 0) band.SetCutoff(fromHz * std::pow(toHz / fromHz, x));
        const float swell = std::sin(3.14159265f * x);
        out.Add(start + i, gain * swell * swell * band.Process(noise.Next()).band);
    }
}

void NoiseBed(SoundBuffer& out, float cutoffHz, float wander, float gain, bool bright,
              std::uint64_t seed) {
    const int rate = out.sampleRate();
    synth::StateVariable filter(cutoffHz, 0.1f, rate);
    synth::Noise noise(seed);
    // A separate seed keeps the wander from following the noise it filters.
    synth::Noise drift(seed + 7);
    float slow = 0;
    const long count = out.size();
    for (long i = 0; i < count; ++i) {
        if (i % 64 == 0) {
            // A slow random walk, smoothed: gusts rather than a regular swell.
            slow += (drift.Next() - slow) * 0.004f;
            filter.SetCutoff(cutoffHz * (1 + wander * slow * 4));
        }
        const synth::StateVariable::Out o = filter.Process(noise.Next());
        out.Add(i, gain * (bright ? o.high : o.low));
    }
}

void Crackle(SoundBuffer& out, float fromSeconds, float seconds, float perSecond, float cutoffHz,
             float gain, std::uint64_t seed) {
    synth::Noise chance(seed);
    Instrument pop;
    pop.noiseLevel = 1;
    pop.envelope = {0.0005f, 0.012f, 0, 0.006f};
    pop.cutoffHz = cutoffHz;
    pop.resonance = 0.4f;
    // The count is cut to a whole number: 0.5 seconds at 3 a second gives one pop, and a product
    // below 1 gives none.
    const int pops = static_cast<int>(seconds * perSecond);
    for (int p = 0; p < pops; ++p) {
        const float at = fromSeconds + (chance.Next() * 0.5f + 0.5f) * seconds;
        // Maps noise from -1..1 to 0..1, so a pop has between 0.3 and 1 times `gain`.
        const float loud = gain * (0.3f + 0.7f * (chance.Next() * 0.5f + 0.5f));
        Note(out, pop, 60, 0.003f, at, loud, seed + static_cast<std::uint64_t>(p) * 31);
    }
}

}  // namespace fp::content::audio
