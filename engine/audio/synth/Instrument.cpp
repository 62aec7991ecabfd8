/*
 * Renders one note and adds it to what the buffer already holds. Slow controls are set per block,
 * while the inner loop runs the sweep, oscillators, noise and filter for each sample. Phases,
 * noise and filter memory carry on across blocks, so the blocks join without a seam.
 */
#include "engine/audio/synth/Instrument.h"

#include <algorithm>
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
    const long sweepSamples =
        in.sweepSemitones != 0 ? std::max(1L, std::lround(in.sweepSeconds * fs)) : 0;
    // Starts high and is multiplied back down: a sweep of 12 semitones starts at 2.0, and after
    // sweepSamples steps the factor has returned to about 1, the note's own pitch.
    double sweep = sweepSamples ? std::exp2(in.sweepSemitones / 12.0) : 1.0;
    const double sweepStep =
        sweepSamples ? std::exp2(-in.sweepSemitones / 12.0 / sweepSamples) : 1.0;
    // For small x, 2^(x/12) is close to 1 + x * ln 2 / 12, which saves an exp2 per block: half a
    // semitone gives 1.0289 instead of 1.0293.
    const float vibratoScale = in.vibratoSemitones * 0.057762265f;  // ln 2 / 12
    float phase = 0, phase2 = 0;
    const float gain = in.gain * velocity;
    const bool second = in.secondLevel > 0;
    const bool noisy = in.noiseLevel > 0;

    // Envelope, vibrato and cutoff move slowly: they are worked out once a block and the level
    // is ramped across it, which keeps the piecewise-linear envelope exact between its corners.
    constexpr long kBlock = 16;
    for (long from = 0; from < count; from += kBlock) {
        const long to = std::min(count, from + kBlock);
        const float t = static_cast<float>(from) / fs;
        float level = in.envelope.At(t, held);
        const float levelStep = (in.envelope.At(static_cast<float>(to) / fs, held) - level) /
                                static_cast<float>(to - from);
        float vibrato = 1;
        if (in.vibratoHz > 0)
            vibrato += vibratoScale * Oscillate(Waveform::kSine, in.vibratoHz * t);
        // Passes at samples 0, 32, 64 and so on, every second block, because each SetCutoff()
        // costs a tan().
        if (filtered && in.cutoffEnvelopeHz != 0 && from % (2 * kBlock) == 0)
            filter.SetCutoff(in.cutoffHz + in.cutoffEnvelopeHz * level);
        for (long i = from; i < to; ++i) {
            const auto step = static_cast<float>(baseHz * sweep / rate) * vibrato;
            if (i < sweepSamples) sweep *= sweepStep;
            phase += step;
            // OscillateCycle() needs a phase below 1; floor also copes with a step longer than a
            // whole cycle.
            if (phase >= 1) phase -= std::floor(phase);
            float s = OscillateCycle(in.wave, phase);
            if (second) {
                phase2 += step * in.secondRatio;
                if (phase2 >= 1) phase2 -= std::floor(phase2);
                // A crossfade, not a sum, so shares up to 1 keep the mix in [-1, 1]: 1.0 and -1.0
                // at a share of 0.25 give 0.5.
                s += in.secondLevel * (OscillateCycle(in.secondWave, phase2) - s);
            }
            if (noisy) s += in.noiseLevel * (noise.Next() - s);
            if (filtered) s = filter.Process(s).low;
            out.Add(start + i, gain * level * s);
            level += levelStep;
        }
    }
}

}  // namespace fp::synth
