/*
 * Synthesises the ambient loops and the thunder in memory. Wind, water and rain start from a
 * folded noise bed, while birds and crickets are notes laid into a wrapping buffer. Each block
 * fills its own buffer and moves it into the map under the name used for lookup. Noise and chance
 * take fixed seeds.
 */
#include "content/audio/Ambience.h"

#include "content/audio/Textures.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/fx/ThunderSound.h"

namespace fp::content::audio {

namespace {

// A noise bed `seconds` long that loops: rendered a second longer and folded onto itself, then
// handed over as a looping buffer so what is added on top wraps round the seam too.
SoundBuffer NoiseLoop(float seconds, float cutoffHz, float wander, bool bright,
                      std::uint64_t seed) {
    // The extra second is what the fold consumes: an 8 second wind is rendered as 9, and its tail
    // is blended into its head so the noise has no jump at the seam.
    constexpr float kFold = 1.0f;
    SoundBuffer bed = Buffer(seconds + kFold);
    NoiseBed(bed, cutoffHz, wander, 1, bright, seed);
    bed.FoldTailIntoHead(kFold);
    SoundBuffer loop = Buffer(0, true);
    loop.samples() = std::move(bed.samples());
    return loop;
}

// Glide and decay last equally long, so the note reaches its pitch just as it dies away. A
// positive sweep starts above the pitch and falls; a negative one starts below and rises.
Instrument Chirp(float sweep, float seconds) {
    Instrument i;
    i.wave = Waveform::kSine;
    i.envelope = {0.005f, seconds, 0.0f, 0.01f};
    i.sweepSemitones = sweep;
    i.sweepSeconds = seconds;
    return i;
}

}  // namespace

std::map<std::string, Clip> AmbientSounds() {
    std::map<std::string, Clip> clips;
    clips["AmbientWind"] = Loop(NoiseLoop(8, 420, 0.8f, false, 101), "AmbientWind", 0.6f);
    {
        SoundBuffer water = NoiseLoop(6, 700, 0.4f, false, 102);
        synth::Noise chance(103);
        Instrument bubble = Chirp(-7, 0.04f);
        for (int b = 0; b < 40; ++b) {
            // Maps a value from -1..1 onto 0..6 seconds, the length of the loop. The pitch below
            // varies by 10 semitones around 78.
            const float at = (chance.Next() * 0.5f + 0.5f) * 6;
            Note(water, bubble, 78 + 10 * chance.Next(), 0.01f, at, 0.12f);
        }
        clips["AmbientWater"] = Loop(std::move(water), "AmbientWater", 0.5f);
    }
    {
        SoundBuffer birds = Buffer(8, true);
        synth::Noise chance(104);
        // A few songbirds: quick falling chirps in short runs, one trill, at loose moments.
        for (int song = 0; song < 9; ++song) {
            const float at = static_cast<float>(song) * 0.9f + 0.3f * chance.Next();
            const float pitch = 94 + 4 * chance.Next();
            // A chance of 0 gives 2 + 2 = 4 notes and the lowest gives 2. Each further note in the
            // run is a semitone lower.
            const int notes = 2 + static_cast<int>((chance.Next() * 0.5f + 0.5f) * 4);
            for (int n = 0; n < notes; ++n)
                Note(birds, Chirp(5, 0.07f), pitch - static_cast<float>(n), 0.02f,
                     at + 0.09f * static_cast<float>(n), 0.6f);
        }
        for (int t = 0; t < 14; ++t)
            Note(birds, Chirp(-3, 0.025f), 100, 0.005f, 5.1f + 0.035f * static_cast<float>(t),
                 0.35f);
        clips["AmbientBirds"] = Loop(std::move(birds), "AmbientBirds", 0.5f);
    }
    {
        SoundBuffer crickets = Buffer(4, true);
        Instrument pulse;
        pulse.wave = Waveform::kSine;
        pulse.envelope = {0.004f, 0.012f, 0.0f, 0.006f};
        // Two crickets at their own rates: three-pulse chirps, one a little higher.
        for (int c = 0; c < 8; ++c) {
            for (int p = 0; p < 3; ++p)
                Note(crickets, pulse, 110, 0.01f,
                     0.5f * static_cast<float>(c) + 0.025f * static_cast<float>(p), 0.6f);
        }
        // Five chirps 0.8 seconds apart fill the 4 second loop exactly, as do the other cricket's
        // eight at 0.5, so neither rhythm breaks at the seam.
        for (int c = 0; c < 5; ++c) {
            for (int p = 0; p < 4; ++p)
                Note(crickets, pulse, 112, 0.008f,
                     0.13f + 0.8f * static_cast<float>(c) + 0.022f * static_cast<float>(p), 0.4f);
        }
        clips["AmbientCrickets"] = Loop(std::move(crickets), "AmbientCrickets", 0.45f);
    }
    {
        SoundBuffer rain = NoiseLoop(6, 2500, 0.2f, true, 105);
        // The bed is halved before the drops are added, so they stand out from the hiss.
        for (float& s : rain.samples()) s *= 0.5f;
        Crackle(rain, 0, 6, 90, 5000, 0.5f, 106);  // drops on leaves
        clips["AmbientRain"] = Loop(std::move(rain), "AmbientRain", 0.6f);
    }
    {
        // Rendered at the kit's own sample rate, since the samples go into a kit buffer as they
        // are.
        const auto thunder = SynthesiseThunder(4.0f, 107, kSampleRate);
        SoundBuffer out = Buffer(0);
        out.samples() = thunder->samples();
        clips["Thunder"] = OneShot(std::move(out), "Thunder", 0.9f);
    }
    return clips;
}

}  // namespace fp::content::audio
