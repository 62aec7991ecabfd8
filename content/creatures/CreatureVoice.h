#pragma once
// A creature's cries synthesised from a handful of numbers: a pitch that glides from start to
// end, a growl (fast tremble in loudness), a rasp of filtered noise, vibrato, and a number of
// syllables under one envelope each. A bleat is a few short wavering syllables high up, a roar
// one long low rasping call; the same recipe always makes the same samples.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace fp::content {

struct VoiceRecipe {
    float startHz = 440;
    float endHz = 440;
    float seconds = 0;  // 0: the creature has no such cry
    int syllables = 1;
    float vibratoHz = 0;
    float vibratoDepth = 0;   // fraction of the pitch
    float growlHz = 0;        // loudness trembles at this rate
    float rasp = 0;           // 0 a clean tone, 1 all noise
    float brightness = 0.5f;  // 0 a dark rumble of low harmonics, 1 a buzzy edge
    float attack = 0.02f;     // seconds of each syllable's rise
    std::uint64_t seed = 1;
};

class CreatureVoice {
public:
    static constexpr int kSampleRate = 22050;  // enough for cries; half the memory
    static std::shared_ptr<AudioClip> Make(const std::string& name, const VoiceRecipe& recipe);
};

}  // namespace fp::content
