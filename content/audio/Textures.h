#pragma once
// Noise-made sound textures the event sounds and the ambience share: filtered noise whose band
// sweeps or wanders, and crackle.
#include <cstdint>

#include "content/audio/SynthKit.h"

namespace fp::content::audio {

// Band-passed noise whose centre glides from `fromHz` to `toHz`, swelling in and out.
void Whoosh(SoundBuffer& out, float atSeconds, float seconds, float fromHz, float toHz, float gain,
            std::uint64_t seed);
// Noise low-passed around `cutoffHz`, its cutoff wandering by `wander` (a share of it) about
// twice a second: wind, surf, the hiss of rain (high-passed when `bright`).
void NoiseBed(SoundBuffer& out, float cutoffHz, float wander, float gain, bool bright,
              std::uint64_t seed);
// `perSecond` tiny pops of filtered noise at random moments: fire, rain on leaves, chewing.
void Crackle(SoundBuffer& out, float fromSeconds, float seconds, float perSecond, float cutoffHz,
             float gain, std::uint64_t seed);

}  // namespace fp::content::audio
