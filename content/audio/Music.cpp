/*
 * Writes each track as note patterns on a step sequencer, one part per instrument, and renders it
 * to a named looping clip. The local instruments adjust the shared ones from the synth kit or
 * start from a blank one. Each track function builds its sequencer, adds the parts and passes the
 * result to Render with the number of steps in the loop. The clip names given there are the ones
 * the sound manager's setup later looks up.
 */
#include "content/audio/Music.h"

#include "engine/audio/synth/StepSequencer.h"

namespace fp::content::audio {

namespace {

using synth::StepSequencer;

// The one way out for every track here, so they all share a 0.6 peak instead of Loop's default
// 0.7. Loop leaves the edges unfaded; a fade would be heard as a dip each time the track comes
// round.
Clip Render(const StepSequencer& sequence, int steps, const char* name) {
    return Loop(sequence.Render(kSampleRate, steps, true), name, 0.6f);
}

// Swaps the bell's 3.01 partial for an exact 4, two octaves up and in tune, and shortens the
// decay, which turns a ringing bell into a dry wooden knock.
Instrument Marimba() {
    Instrument i = Bell(0.22f);
    i.secondRatio = 4.0f;
    i.secondLevel = 0.2f;
    return i;
}

// Pluck has no sustain, so a held note would die away; 0.35 keeps the long notes of the lead
// sounding.
Instrument SquareLead() {
    Instrument i = Pluck(Waveform::kSquare, 0.25f);
    i.envelope.sustain = 0.35f;
    i.cutoffHz = 700;
    i.cutoffEnvelopeHz = 1800;
    i.resonance = 0.35f;
    i.gain = 0.45f;
    return i;
}

// The 0.12 second attack avoids a struck start, and the second wave at ratio 2 adds the octave
// above.
Instrument Flute() {
    Instrument i;
    i.wave = Waveform::kSine;
    i.secondWave = Waveform::kTriangle;
    i.secondLevel = 0.25f;
    i.secondRatio = 2;
    i.noiseLevel = 0.06f;  // breath
    i.envelope = {0.12f, 0.2f, 0.8f, 0.35f};
    i.vibratoHz = 5;
    i.vibratoSemitones = 0.18f;
    i.gain = 0.55f;
    return i;
}

// A longer decay than Pluck's default 0.35 and a lower cutoff make it rounder and darker.
Instrument Harp() {
    Instrument i = Pluck(Waveform::kTriangle, 0.9f);
    i.cutoffHz = 600;
    i.cutoffEnvelopeHz = 1500;
    i.gain = 0.5f;
    return i;
}

}  // namespace

// The pad changes chord every 8 steps: D minor, B flat, F, C, which makes the 32 steps of the
// loop. The bell breaks up the same harmony above it.
Clip MenuTheme() {
    StepSequencer s(88, 2);
    s.AddPart(Pad(900),
              "D3+F3+A3 - - - - - - - Bb2+D3+F3 - - - - - - - "
              "F3+A3+C4 - - - - - - - C3+E3+G3 - - - - - - -",
              0.5f);
    s.AddPart(Bell(0.7f),
              "D5 A4 F5 A4 D5 A4 E5 A4 D5 Bb4 F5 Bb4 D5 Bb4 C5 Bb4 "
              "C5 A4 F5 A4 C5 A4 G5 A4 E5 C5 G5 C5 E5 C5 D5 C5",
              0.35f);
    s.AddPart(Bass(),
              "D2 - D2 - D2 - A1 - Bb1 - Bb1 - Bb1 - F1 - F1 - F1 - F1 - C2 - C2 - C2 - G1 -",
              0.7f);
    return Render(s, 32, "MenuTheme");
}

// Renaming a track here also means renaming it in AuthorSoundManager, where an unknown name is
// dropped from the playlist.
std::vector<Clip> DayTracks() {
    std::vector<Clip> tracks;
    {
        StepSequencer s(116, 4);
        s.AddPart(Pluck(),
                  "G4 . B4 . D5 . B4 . G5 . . F#5 E5 . D5 . "
                  "E5 . G5 . C5 . E5 . G5 . A5 G5 E5 . C5 . "
                  "B4 . E5 . G5 . E5 . B5 . A5 . G5 . E5 . "
                  "D5 . F#5 . A5 . F#5 . D5 . E5 . F#5 - - .",
                  0.5f);
        // Each row is 16 steps on one chord: G, C, E minor, D. The melody above is laid out in the
        // same rows, so change them together.
        s.AddPart(Marimba(),
                  "G3+D4 . . . B3 . . . G3+D4 . . . B3 . . . "
                  "C4+E4 . . . G3 . . . C4+E4 . . . G3 . . . "
                  "E3+B3 . . . G3 . . . E3+B3 . . . G3 . . . "
                  "D3+A3 . . . F#3 . . . D3+A3 . . . F#3 . . .",
                  0.35f);
        s.AddPart(Bass(),
                  "G2 - - . G2 . . . D2 - - . G2 . . . C2 - - . C2 . . . G1 - - . C2 . . . "
                  "E2 - - . E2 . . . B1 - - . E2 . . . D2 - - . D2 . . . A1 - - . D2 . . .",
                  0.6f, 0, 0.7f);
        // The drum patterns have 16 entries, which go into the 64 rendered steps exactly four
        // times, so repeats end flush with the loop.
        s.AddPart(Kick(), "C2 . . . . . . . C2 . . . . . . .", 0.6f);
        s.AddPart(Hat(), ". . C6 . . . C6 . . . C6 . . . C6 .", 0.5f);
        tracks.push_back(Render(s, 64, "DayTrack1"));
    }
    {
        StepSequencer s(132, 4);
        s.AddPart(SquareLead(),
                  "A4 - C#5 . E5 . A5 . G5 . E5 . C#5 . E5 . "
                  "G4 - B4 . D5 . G5 . F#5 . D5 . B4 . D5 . "
                  "F#4 - A4 . D5 . F#5 . E5 . D5 . A4 . F#4 . "
                  "E4 . A4 . C#5 . E5 . A5 - - - G5 . E5 .",
                  0.5f);
        s.AddPart(Bass(),
                  "A1 . A2 . A1 . A2 . A1 . A2 . G1 . G2 . "
                  "G1 . G2 . G1 . G2 . G1 . G2 . D2 . D2 . "
                  "D2 . D3 . D2 . D3 . D2 . D3 . A1 . A1 . "
                  "A1 . A2 . A1 . A2 . E2 . E2 . E2 . G2 .",
                  0.6f, 0, 0.6f);
        s.AddPart(Kick(), "C2 . . . C2 . . . C2 . . . C2 . . .", 0.7f);
        s.AddPart(Hat(0.03f), "C6 . C6 C6 C6 . C6 C6 C6 . C6 C6 C6 . C6 C6", 0.35f);
        tracks.push_back(Render(s, 64, "DayTrack2"));
    }
    return tracks;
}

// Both tracks end on a major chord a fifth above their home key, B major before E minor and G
// major before C minor, so the last bar leads back into the first.
std::vector<Clip> NightTracks() {
    std::vector<Clip> tracks;
    {
        StepSequencer s(70, 2);
        s.AddPart(Pad(700),
                  "E3+G3+B3 - - - - - - - C3+E3+G3 - - - - - - - "
                  "A2+C3+E3 - - - - - - - B2+D#3+F#3 - - - - - - -",
                  0.55f);
        s.AddPart(Bell(1.4f),
                  "B4 . . G5 . . F#5 . E5 . . . G5 . . . "
                  "A4 . . E5 . . C5 . D#5 . . F#5 . . . .",
                  0.3f);
        s.AddPart(Bass(), "E2 - - - - - - - C2 - - - - - - - A1 - - - - - - - B1 - - - - - - -",
                  0.5f);
        tracks.push_back(Render(s, 32, "NightTrack1"));
    }
    {
        StepSequencer s(60, 2);
        s.AddPart(Flute(),
                  "G4 - - Eb5 - D5 C5 - Ab4 - - C5 - Eb5 F5 - "
                  "G5 - - F5 Eb5 - Bb4 - D5 - - - B4 - - -",
                  0.5f);
        s.AddPart(Harp(),
                  "C3 G3 C4 Eb4 G4 Eb4 C4 G3 Ab2 Eb3 Ab3 C4 Eb4 C4 Ab3 Eb3 "
                  "Eb3 Bb3 Eb4 G4 Bb4 G4 Eb4 Bb3 G2 D3 G3 B3 D4 B3 G3 D3",
                  0.4f);
        s.AddPart(Bass(), "C2 - - - - - - - Ab1 - - - - - - - Eb2 - - - - - - - G1 - - - - - - -",
                  0.45f);
        tracks.push_back(Render(s, 32, "NightTrack2"));
    }
    return tracks;
}

}  // namespace fp::content::audio
