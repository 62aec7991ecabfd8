#pragma once
// Periodic waveforms read by phase (cycles, any real number), and a deterministic noise source,
// so a rendered sound is the same on every run and machine.
#include <cstdint>

namespace fp::synth {

enum class Waveform { kSine, kTriangle, kSaw, kSquare };

// One sample of the waveform at `phase` cycles; in [-1, 1]. Saw and square are naive (not band
// limited): the instruments keep them low or filter them.
float Oscillate(Waveform wave, double phase);
// The same for a phase already within [0, 1): what a voice that keeps its own phase calls,
// once a sample, so it is inline.
inline float OscillateCycle(Waveform wave, float p);

// White noise in [-1, 1] from a seed.
class Noise {
public:
    explicit Noise(std::uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(state_ >> 40) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint64_t state_;
};

// Frequency in Hz of a MIDI note number (69 is A at 440 Hz).
float NoteHz(float midiNote);

namespace detail {
inline constexpr int kSineTableSize = 1024;
// One cycle and its first sample again, so interpolation never reads past the end.
// Always the same table: marked const so a loop reads the pointer once.
[[gnu::const]] const float* SineTable();
}  // namespace detail

inline float OscillateCycle(Waveform wave, float p) {
    switch (wave) {
        case Waveform::kSine: {
            const float at = p * detail::kSineTableSize;
            int i = static_cast<int>(at);
            if (i > detail::kSineTableSize - 1) i = detail::kSineTableSize - 1;
            const float* table = detail::SineTable();
            return table[i] + (table[i + 1] - table[i]) * (at - static_cast<float>(i));
        }
        case Waveform::kTriangle:
            return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        case Waveform::kSaw:
            return 2 * p - 1;
        case Waveform::kSquare:
            return p < 0.5f ? 1.0f : -1.0f;
    }
    return 0;
}

}  // namespace fp::synth
