#include "engine/audio/synth/Instrument.h"

#include <cmath>

#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/SoundBuffer.h"

namespace fp::synth {

void PlayNote(const Instrument& in, float midiNote, float held, float velocity, SoundBuffer& out,
              double startSeconds, std::uint64_t seed) {
    const int rate = out.sampleRate();
    const float fs = static_cast<float>(rate);
    const long start = std::lround(startSeconds * rate);
    const long count = std::lround(in.envelope.Length(held) * fs);
    const bool filtered = in.cutoffHz > 0;
    StateVariable filter(in.cutoffHz, in.resonance, rate);
    Noise noise(seed);

    const double baseHz = NoteHz(midiNote);
    // The sweep's glide as a per-sample factor: one exp2 per note, not per sample.
    const long sweepSamples = in.sweepSemitones != 0 ? std::max(1L, std::lround(in.sweepSeconds * fs)) : 0;
    double sweep = sweepSamples ? std::exp2(in.sweepSemitones / 12.0) : 1.0;
    const double sweepStep = sweepSamples ? std::exp2(-in.sweepSemitones / 12.0 / sweepSamples) : 1.0;
    const double vibratoScale = in.vibratoSemitones * 0.05776226504666211;  // ln 2 / 12
    double phase = 0, phase2 = 0;
    const float gain = in.gain * velocity;
    constexpr int kCutoffEvery = 32;

    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / fs;
        const float level = in.envelope.At(t, held);
        double hz = baseHz * sweep;
        if (i < sweepSamples) sweep *= sweepStep;
        if (in.vibratoHz > 0)
            hz *= 1 + vibratoScale * Oscillate(Waveform::kSine, in.vibratoHz * t);
        phase += hz / rate;
        phase2 += hz * in.secondRatio / rate;
        float s = Oscillate(in.wave, phase);
        if (in.secondLevel > 0) s += in.secondLevel * (Oscillate(in.secondWave, phase2) - s);
        if (in.noiseLevel > 0) s += in.noiseLevel * (noise.Next() - s);
        if (filtered) {
            if (in.cutoffEnvelopeHz != 0 && i % kCutoffEvery == 0)
                filter.SetCutoff(in.cutoffHz + in.cutoffEnvelopeHz * level);
            s = filter.Process(s).low;
        }
        out.Add(start + i, gain * level * s);
    }
}

}  // namespace fp::synth
