#include "engine/audio/synth/Oscillator.h"

#include <array>
#include <cmath>

namespace fp::synth {

namespace detail {
const float* SineTable() {
    // std::sin per sample would be most of the cost of rendering the music at load.
    static const std::array<float, kSineTableSize + 1> table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i)
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(std::sin(6.283185307179586 * i / kSineTableSize));
        return t;
    }();
    return table.data();
}
}  // namespace detail

float Oscillate(Waveform wave, double phase) {
    float p = static_cast<float>(phase - std::floor(phase));
    // A phase a hair below a whole cycle rounds to 1 as a float.
    if (p >= 1) p = 0;
    return OscillateCycle(wave, p);
}

float NoteHz(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

}  // namespace fp::synth
