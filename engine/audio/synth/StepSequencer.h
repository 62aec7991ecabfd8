#pragma once
// A step sequencer: parts of an instrument and a line of steps play together at one tempo and
// render into a buffer (a loop, when asked, whose ringing tails wrap over its start).
//
// Steps are written as text, one token per step: a note name with its octave ("C4", "F#3",
// "Bb2"), several joined by '+' for a chord ("C4+E4+G4"), '-' to hold the note before, '.' for
// a rest. A part shorter than the piece repeats.
#include <string>
#include <vector>

#include "engine/audio/synth/Instrument.h"

namespace fp::synth {

class SoundBuffer;

class StepSequencer {
public:
    // `stepsPerBeat` 4 gives sixteenth notes in common time.
    StepSequencer(float beatsPerMinute, int stepsPerBeat);

    // `transpose` semitones; `gate` the share of its steps a note is held before its release.
    void AddPart(const Instrument& instrument, const std::string& steps, float gain = 1,
                 int transpose = 0, float gate = 0.9f);

    float stepSeconds() const { return stepSeconds_; }
    // `steps` long; a loop when `loops`, else the last notes ring on past the end.
    SoundBuffer Render(int sampleRate, int steps, bool loops) const;

    // MIDI note numbers of one step's token; empty for a rest or a hold. False when the token
    // is not one of the forms above.
    static bool ParseStep(const std::string& token, std::vector<int>& notes);

private:
    struct Step {
        std::vector<int> notes;
        int length = 1;  // steps, with the holds that follow it
    };
    struct Part {
        Instrument instrument;
        std::vector<Step> steps;  // one per written step; holds and rests have no notes
        float gain;
        int transpose;
        float gate;
    };

    float stepSeconds_;
    std::vector<Part> parts_;
};

}  // namespace fp::synth
