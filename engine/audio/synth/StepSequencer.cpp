/*
 * Turns lines of note tokens into timed steps and renders them as sound. AddPart reads a line
 * through ParseStep and ParseNote and stores the steps with its own copy of the instrument. Render
 * then walks the stored parts and hands their notes to PlayNote with a new buffer; it leaves the
 * sequencer unchanged, so it can run again with another length.
 */
#include "engine/audio/synth/StepSequencer.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/audio/synth/SoundBuffer.h"
#include "engine/core/Log.h"

namespace fp::synth {

namespace {

// Accidentals are plain offsets and may cross an octave: Cb4 gives (4 + 1) * 12 - 1 = 59, the same
// as B3. `note` is written only on success.
bool ParseNote(const std::string& text, int& note) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2) return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semitone = kSemitone[letter - 'A'];
    std::size_t at = 1;
    if (text[at] == '#')
        ++semitone, ++at;
    else if (text[at] == 'b')
        --semitone, ++at;
    if (at >= text.size()) return false;
    int octave = 0;
    bool negative = text[at] == '-';
    if (negative) ++at;
    if (at >= text.size()) return false;
    for (; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
        octave = octave * 10 + (text[at] - '0');
    }
    if (negative) octave = -octave;
    note = (octave + 1) * 12 + semitone;  // C4 is 60
    return true;
}

}  // namespace

// Raising both inputs to at least 1 avoids dividing by zero; 120 beats with 4 steps each give
// 0.125 s.
StepSequencer::StepSequencer(float beatsPerMinute, int stepsPerBeat)
    : stepSeconds_(60.0f / std::max(beatsPerMinute, 1.0f) /
                   static_cast<float>(std::max(stepsPerBeat, 1))) {}

bool StepSequencer::ParseStep(const std::string& token, std::vector<int>& notes) {
    notes.clear();
    if (token == "." || token == "-") return true;
    std::size_t from = 0;
    // `<=` lets a trailing '+' yield an empty last piece, which ParseNote refuses, so "C4+" fails.
    while (from <= token.size()) {
        const std::size_t plus = token.find('+', from);
        const std::string one =
            token.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        int note = 0;
        if (!ParseNote(one, note)) {
            notes.clear();
            return false;
        }
        notes.push_back(note);
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    return true;
}

void StepSequencer::AddPart(const Instrument& instrument, const std::string& steps, float gain,
                            int transpose, float gate) {
    Part part{instrument, {}, gain, transpose, gate};
    std::istringstream tokens(steps);
    std::string token;
    while (tokens >> token) {
        Step step;
        // In "C4 - -" the second hold passes over the first (no notes, length 0) and C4 ends at
        // length 3. In "C4 . -" the rest has length 1 and stops the search. A hold that opens the
        // line acts as a rest.
        if (token == "-" && !part.steps.empty()) {
            // A hold lengthens the last sounding note and takes its own step as silence.
            for (auto it = part.steps.rbegin(); it != part.steps.rend(); ++it) {
                if (!it->notes.empty()) {
                    ++it->length;
                    break;
                }
                if (it->length == 0) continue;
                break;
            }
            step.length = 0;
        } else if (!ParseStep(token, step.notes)) {
            Log::Warning("step sequencer: '", token, "' is no step; played as a rest");
        }
        part.steps.push_back(std::move(step));
    }
    // Render takes the step index modulo the step count, which must not be zero.
    if (!part.steps.empty()) parts_.push_back(std::move(part));
}

SoundBuffer StepSequencer::Render(int sampleRate, int steps, bool loops) const {
    const float seconds = stepSeconds_ * static_cast<float>(steps);
    SoundBuffer out(sampleRate, seconds, loops);
    std::uint64_t seed = 1;
    for (const Part& part : parts_) {
        const int count = static_cast<int>(part.steps.size());
        for (int i = 0; i < steps; ++i) {
            const Step& step = part.steps[static_cast<std::size_t>(i % count)];
            if (step.notes.empty()) continue;
            // A note repeating into the next cycle of a short part is cut at the piece's end
            // only in length, never in its release.
            const float held = stepSeconds_ * static_cast<float>(step.length) * part.gate;
            // With 0.125 s steps, length 3 and gate 0.9 hold a note for 0.3375 s.
            for (int note : step.notes) {
                PlayNote(part.instrument, static_cast<float>(note + part.transpose), held,
                         part.gain, out, stepSeconds_ * static_cast<float>(i), seed++);
            }
        }
    }
    return out;
}

}  // namespace fp::synth
