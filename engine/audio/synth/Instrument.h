#pragma once
// A synthesised voice: one or two oscillators and some noise, shaped by an envelope, an optional
// resonant low-pass whose cutoff follows the envelope, a pitch sweep and vibrato. Plucks, pads,
// bells, kicks, hats and chirps are all settings of this one recipe.
#include <cstdint>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Oscillator.h"

namespace fp::synth {

class SoundBuffer;

struct Instrument {
    Waveform wave = Waveform::kSine;
    Waveform secondWave = Waveform::kSine;
    float secondLevel = 0;  // share of the second oscillator
    float secondRatio = 2;  // its frequency against the first (2 an octave, 1.006 a detune)
    float noiseLevel = 0;   // share of white noise
    Envelope envelope;
    float cutoffHz = 0;          // low-pass cutoff; 0 leaves the voice unfiltered
    float cutoffEnvelopeHz = 0;  // added to the cutoff at the envelope's full level
    float resonance = 0;         // [0, 1)
    float sweepSemitones = 0;    // the note starts this far above its pitch and glides down
    float sweepSeconds = 0.1f;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    float gain = 1;
};

// Renders one note into `out` at `startSeconds`: `midiNote` (fractional allowed) held `held`
// seconds, then its release. `seed` drives the noise.
void PlayNote(const Instrument& instrument, float midiNote, float held, float velocity,
              SoundBuffer& out, double startSeconds, std::uint64_t seed);

}  // namespace fp::synth
