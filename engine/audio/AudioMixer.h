#pragma once
// Sums voices into mono output samples: each voice's clip read at its position (resampled to
// the output rate and its pitch), times its gain and the master volume, clamped to [-1, 1].
#include <vector>

#include "engine/audio/AudioSource.h"

namespace fp {

class AudioMixer {
public:
    static void Mix(const std::vector<AudioVoice>& voices, float masterVolume, int outputRate,
                    int frameCount, std::vector<float>& out);
};

}  // namespace fp
