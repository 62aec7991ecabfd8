/*
 * Presets for the synthesiser: each function fills in an Instrument and returns it by value, so a
 * caller can adjust its copy, as the music does with Bell and Pluck, without touching other
 * sounds.
 */
#include "content/audio/SynthKit.h"

namespace fp::content::audio {

// Zero sustain makes the note die within `decay` however long it is held.
Instrument Pluck(Waveform wave, float decay) {
    Instrument i;
    i.wave = wave;
    i.envelope = {0.004f, decay, 0.0f, 0.08f};
    i.cutoffHz = 900;
    i.cutoffEnvelopeHz = 2600;
    return i;
}

Instrument Bell(float decay) {
    Instrument i;
    i.wave = Waveform::kSine;
    i.secondWave = Waveform::kSine;
    i.secondLevel = 0.3f;
    i.secondRatio = 3.01f;  // a slightly out-of-tune partial is what makes it a bell
    i.envelope = {0.003f, decay, 0.0f, 0.2f};
    return i;
}

// The second saw runs 0.7 percent sharp, so the two drift in and out of phase: at 220 Hz they beat
// about 1.5 times a second.
Instrument Pad(float cutoffHz) {
    Instrument i;
    i.wave = Waveform::kSaw;
    i.secondWave = Waveform::kSaw;
    i.secondLevel = 0.5f;
    i.secondRatio = 1.007f;
    i.envelope = {0.35f, 0.4f, 0.8f, 0.6f};
    i.cutoffHz = cutoffHz;
    i.resonance = 0.2f;
    i.gain = 0.5f;
    return i;
}

Instrument Bass() {
    Instrument i;
    i.wave = Waveform::kTriangle;
    i.secondWave = Waveform::kSquare;
    i.secondLevel = 0.15f;
    i.secondRatio = 1;
    i.envelope = {0.01f, 0.2f, 0.6f, 0.08f};
    i.cutoffHz = 500;
    return i;
}

Instrument Kick() {
    Instrument i;
    i.wave = Waveform::kSine;
    i.envelope = {0.002f, 0.18f, 0.0f, 0.05f};
    i.sweepSemitones = 24;
    i.sweepSeconds = 0.06f;
    return i;
}

// The cutoff has to stay below 11025 Hz, half of kSampleRate.
Instrument Hat(float decay) {
    Instrument i;
    i.noiseLevel = 1;
    i.envelope = {0.001f, decay, 0.0f, 0.02f};
    i.cutoffHz = 9000;
    i.gain = 0.3f;
    return i;
}

Instrument Thump(float cutoffHz) {
    Instrument i;
    i.wave = Waveform::kSine;
    i.noiseLevel = 0.6f;
    i.envelope = {0.002f, 0.09f, 0.0f, 0.04f};
    i.cutoffHz = cutoffHz;
    i.sweepSemitones = 12;
    i.sweepSeconds = 0.04f;
    return i;
}

}  // namespace fp::content::audio
