#pragma once
// A synthesised thunderclap: a short crack followed by a low rumble that swells and dies away.
// The same seed gives the same sound.
#include <cstdint>
#include <memory>

namespace fp {

class AudioClip;

std::shared_ptr<AudioClip> SynthesiseThunder(float seconds, std::uint64_t seed,
                                             int sampleRate = 22050);

}  // namespace fp
