#include "engine/audio/synth/Oscillator.h"

#include <array>
#include <cmath>

namespace fp::synth {

namespace {

constexpr int kTableSize = 1024;

// std::sin per sample would be most of the cost of rendering the music at load.
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(std::sin(6.283185307179586 * i / kTableSize));
        return t;
    }();
    return table;
}

}  // namespace

float Oscillate(Waveform wave, double phase) {
    float p = static_cast<float>(phase - std::floor(phase));
    // A phase a hair below a whole cycle rounds to 1 as a float.
    if (p >= 1) p = 0;
    switch (wave) {
        case Waveform::kSine: {
            const float at = p * kTableSize;
            const int i = static_cast<int>(at);
            const auto& table = SineTable();
            const float a = table[static_cast<std::size_t>(i)];
            return a + (table[static_cast<std::size_t>(i) + 1] - a) * (at - static_cast<float>(i));
        }
        case Waveform::kTriangle: return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        case Waveform::kSaw: return 2 * p - 1;
        case Waveform::kSquare: return p < 0.5f ? 1.0f : -1.0f;
    }
    return 0;
}

float NoteHz(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

}  // namespace fp::synth
