/*
 * Checks the sound synthesiser by rendering short buffers and measuring their samples. One helper
 * estimates pitch from zero crossings, the other sums squared samples so that sound can be told
 * from exact silence. The tests build upwards: envelope and waveforms first, then single notes,
 * then step patterns, and last the loop and edge handling of a buffer. The measuring windows are
 * worked out from envelope and step lengths, so a change to either means moving the windows as
 * well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Instrument.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/SoundBuffer.h"
#include "engine/audio/synth/StepSequencer.h"

namespace fp::synth {
namespace {

constexpr int kRate = 22050;

// Upward zero crossings per second over the middle of a buffer: the pitch of a plain tone.
float MeasuredHz(const SoundBuffer& b, float fromSeconds, float toSeconds) {
    // The window must lie inside the buffer, since the counting loop does not check the size.
    const auto& s = b.samples();
    const auto from = static_cast<std::size_t>(fromSeconds * kRate);
    const auto to = static_cast<std::size_t>(toSeconds * kRate);
    int crossings = 0;
    // Starts one past the window's first sample because it looks back one. Needing a negative
    // sample followed by zero or more counts each cycle of a plain tone once, even when a sample
    // lands exactly on zero.
    for (std::size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return static_cast<float>(crossings) / (toSeconds - fromSeconds);
}

float EnergyBetween(const SoundBuffer& b, float fromSeconds, float toSeconds) {
    // Summed in double so that thousands of small squares do not lose precision. The total is not
    // divided by the length, so a threshold only fits the window it was chosen for.
    double sum = 0;
    const auto& s = b.samples();
    for (auto i = static_cast<std::size_t>(fromSeconds * kRate);
         i < static_cast<std::size_t>(toSeconds * kRate) && i < s.size(); ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(sum);
}

TEST(Synth, EnvelopeRisesFromSilenceHoldsItsSustainAndReleasesToSilence) {
    // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s. At 0.2 s the decay is half
    // done, so the level is halfway from 1 to 0.5, which is 0.75. Held for 1 s, the release is
    // half done at 1.2 s and the level is 0.25.
    const Envelope e{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        float t, held, level;
    };
    for (const Case& c :
         {Case{0, 1, 0}, Case{0.05f, 1, 0.5f}, Case{0.1f, 1, 1}, Case{0.2f, 1, 0.75f},
          Case{0.6f, 1, 0.5f}, Case{1.2f, 1, 0.25f}, Case{1.4f, 1, 0}, Case{2, 1, 0},
          // Let go during the attack: the release starts from where it got to.
          Case{0.05f, 0.05f, 0.5f}, Case{0.25f, 0.05f, 0.25f}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(e.At(c.t, c.held), c.level, 1e-4f);
    }
    EXPECT_FLOAT_EQ(e.Length(1), 1.4f);
}

TEST(Synth, EveryWaveStaysInRangeRightUpToTheEndOfACycle) {
    // A float phase a hair under a whole cycle once read past the sine table.
    for (Waveform w : {Waveform::kSine, Waveform::kTriangle, Waveform::kSaw, Waveform::kSquare}) {
        // Phase counts whole cycles, so the list covers values just under a cycle, a negative one
        // and a very large one.
        for (double phase : {0.0, 0.25, 0.5, 0.9999999999, 3.99999999999, -0.25, 1e6 + 0.5}) {
            const float v = Oscillate(w, phase);
            EXPECT_GE(v, -1.0f) << static_cast<int>(w) << " at " << phase;
            EXPECT_LE(v, 1.0f) << static_cast<int>(w) << " at " << phase;
        }
    }
    for (double phase = 0; phase < 1; phase += 0.013)
        EXPECT_NEAR(Oscillate(Waveform::kSine, phase), std::sin(6.283185307 * phase), 1e-4);
}

TEST(Synth, ANoteSoundsAtItsPitchAndStartsAndEndsInSilence) {
    struct Case {
        float midi, hz;
    };
    // Twelve semitones halve or double the pitch: 69 is 440 Hz and 57 is 220 Hz. Three semitones
    // up, 72 is 440 * 2^(3/12), about 523.25 Hz.
    for (const Case& c : {Case{69, 440}, Case{57, 220}, Case{72, 523.25f}}) {
        SCOPED_TRACE(c.midi);
        Instrument sine;
        sine.envelope = {0.01f, 0.01f, 1, 0.05f};
        SoundBuffer b(kRate, 1.2f);
        // Starts at 0.05 s, is held for 1 s and releases over 0.05 s, so it ends at 1.10 s, just
        // before the silent window checked below.
        PlayNote(sine, c.midi, 1.0f, 1, b, 0.05, 1);
        EXPECT_NEAR(MeasuredHz(b, 0.2f, 0.9f), c.hz, c.hz * 0.01f);
        EXPECT_EQ(b.samples()[0], 0.0f) << "nothing before the note";
        EXPECT_NEAR(b.samples()[static_cast<std::size_t>(0.05f * kRate)], 0.0f, 1e-3f)
            << "no click at its start";
        EXPECT_EQ(EnergyBetween(b, 1.11f, 1.2f), 0.0f) << "silent after the release";
    }
}

TEST(Synth, APitchSweepGlidesDownToTheNote) {
    Instrument kick;
    kick.envelope = {0.001f, 0.5f, 1, 0.01f};
    kick.sweepSemitones = 12;
    kick.sweepSeconds = 0.2f;
    SoundBuffer b(kRate, 0.6f);
    PlayNote(kick, 57, 0.55f, 1, b, 0, 1);
    // Twelve semitones above 220 Hz is 440 Hz. The pitch is already falling within the first 0.05
    // s, so the bound sits lower, at 360.
    EXPECT_GT(MeasuredHz(b, 0, 0.05f), 360) << "an octave up at first";
    // The 0.2 s sweep is over by now. One crossing more or less in a 0.2 s window shifts the
    // result by 5 Hz, hence the tolerance.
    EXPECT_NEAR(MeasuredHz(b, 0.3f, 0.5f), 220, 5);
}

TEST(Synth, StepsParseNotesChordsRestsAndHolds) {
    struct Case {
        const char* token;
        bool ok;
        std::vector<int> notes;
    };
    // A number is 12 * (octave + 1) plus the semitone: F#3 is 48 + 6 = 54, Bb2 is 36 + 10 = 46 and
    // C-1 is 0. A rest and a hold both parse to an empty list, so the result alone cannot tell
    // them apart.
    for (const Case& c : {Case{"C4", true, {60}}, Case{"A4", true, {69}}, Case{"F#3", true, {54}},
                          Case{"Bb2", true, {46}}, Case{"C-1", true, {0}}, Case{"c5", true, {72}},
                          Case{"C4+E4+G4", true, {60, 64, 67}}, Case{".", true, {}},
                          Case{"-", true, {}}, Case{"H4", false, {}}, Case{"C", false, {}},
                          Case{"C4+", false, {}}, Case{"C4x", false, {}}}) {
        SCOPED_TRACE(c.token);
        // The leftover 99 shows that the list is emptied on failure as well as on success.
        std::vector<int> notes{99};
        EXPECT_EQ(StepSequencer::ParseStep(c.token, notes), c.ok);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST(Synth, AHeldStepSoundsOnWhereARestFallsSilent) {
    Instrument organ;
    organ.envelope = {0.005f, 0.01f, 1, 0.01f};
    // 120 beats, 2 steps a beat: a quarter second a step.
    StepSequencer held(120, 2), rested(120, 2);
    held.AddPart(organ, "A4 - . .");
    rested.AddPart(organ, "A4 . . .");
    const SoundBuffer h = held.Render(kRate, 4, false);
    const SoundBuffer r = rested.Render(kRate, 4, false);
    // This window lies in the second step, 0.25 to 0.5 s. The hold keeps the note going there,
    // while the rested note has finished its 0.01 s release by about 0.26 s.
    EXPECT_GT(EnergyBetween(h, 0.3f, 0.45f), 100.0f);
    EXPECT_EQ(EnergyBetween(r, 0.3f, 0.45f), 0.0f);
    EXPECT_EQ(EnergyBetween(h, 0.6f, 1.0f), 0.0f);
}

TEST(Synth, ALoopsLastNoteRingsOverItsStartSoTheSeamIsContinuous) {
    Instrument bell;
    bell.envelope = {0.002f, 0.6f, 0, 0.1f};
    StepSequencer s(120, 2);
    s.AddPart(bell, ". . . A4");  // the last step rings on well past the end
    const SoundBuffer loop = s.Render(kRate, 4, true);
    const SoundBuffer once = s.Render(kRate, 4, false);
    EXPECT_GT(EnergyBetween(loop, 0, 0.2f), 1.0f) << "the tail wraps to the head";
    EXPECT_EQ(EnergyBetween(once, 0, 0.2f), 0.0f);
    const auto& v = loop.samples();
    float largestStep = 0;
    // The largest jump between neighbours is the yardstick for the jump from the last sample back
    // to the first, which is what a listener hears when the loop repeats.
    for (std::size_t i = 1; i < v.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(v[i] - v[i - 1]));
    EXPECT_LE(std::fabs(v.front() - v.back()), largestStep * 1.01f)
        << "the seam is no bigger a step than any other";
}

TEST(Synth, FoldingATailIntoTheHeadMakesUnrelatedEndsMeet) {
    SoundBuffer b(kRate, 2.0f);
    Noise noise(5);
    // Low-passed noise: neighbouring samples are close, the two ends are not.
    float state = 0;
    // Each sample moves 5% of the way from the previous state towards new noise, which keeps
    // neighbours close.
    for (float& s : b.samples()) s = state += (noise.Next() - state) * 0.05f;
    // Forces a jump of 1.8 between the two ends, so the fold has a real seam to close.
    b.samples().back() = 0.9f;
    b.samples().front() = -0.9f;
    b.FoldTailIntoHead(0.5f);
    // The folded half second is taken off the length: 2.0 - 0.5 leaves 1.5 s, or 33075 samples.
    EXPECT_EQ(b.size(), static_cast<int>(1.5f * kRate));
    const auto& v = b.samples();
    float largestStep = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(v[i] - v[i - 1]));
    EXPECT_LE(std::fabs(v.front() - v.back()), largestStep);
}

TEST(Synth, OneShotEdgesFadeAndNormaliseSetsThePeak) {
    SoundBuffer b(kRate, 0.5f);
    std::fill(b.samples().begin(), b.samples().end(), 0.25f);
    b.Normalise(0.8f);
    EXPECT_FLOAT_EQ(b.Peak(), 0.8f);
    b.FadeEdges(0.01f, 0.01f);
    EXPECT_EQ(b.samples().front(), 0.0f);
    EXPECT_NEAR(b.samples().back(), 0.0f, 1e-6f);
    // Each fade covers about 220 of the 11025 samples, so the middle keeps the peak set before.
    EXPECT_FLOAT_EQ(b.samples()[b.samples().size() / 2], 0.8f);
    SoundBuffer silent(kRate, 0.1f);
    silent.Normalise(0.8f);
    EXPECT_EQ(silent.Peak(), 0.0f) << "silence stays silent, no division by zero";
}

}  // namespace
}  // namespace fp::synth
