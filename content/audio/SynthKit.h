#pragma once
// The few helpers every sound of the content is written with: buffers at the content's rate,
// notes placed in seconds, and finishing a buffer into a clip (levelled; a one-shot also gets
// soft edges, a loop is left whole so its ends still meet).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Instrument.h"
#include "engine/audio/synth/SoundBuffer.h"

namespace fp::content::audio {

// Every synthesised clip: the mixer resamples to the device rate, and half the CD rate renders
// twice as fast with nothing the game's sounds need lost.
inline constexpr int kSampleRate = 22050;

using Clip = std::shared_ptr<AudioClip>;
using synth::Instrument;
using synth::SoundBuffer;
using synth::Waveform;

inline SoundBuffer Buffer(float seconds, bool loops = false) {
    return SoundBuffer(kSampleRate, seconds, loops);
}

inline void Note(SoundBuffer& out, const Instrument& instrument, float midiNote, float held,
                 float atSeconds, float velocity = 1, std::uint64_t seed = 1) {
    synth::PlayNote(instrument, midiNote, held, velocity, out, atSeconds, seed);
}

// A one-shot: levelled to `peak`, with ramps of a few milliseconds at both ends.
inline Clip OneShot(SoundBuffer buffer, const std::string& name, float peak = 0.8f) {
    buffer.Normalise(peak);
    buffer.FadeEdges(0.004f, 0.03f);
    return buffer.ToClip(name);
}

// A loop: levelled only.
inline Clip Loop(SoundBuffer buffer, const std::string& name, float peak = 0.7f) {
    buffer.Normalise(peak);
    return buffer.ToClip(name);
}

// Instruments shared by the jingles and the music.
Instrument Pluck(Waveform wave = Waveform::kTriangle, float decay = 0.35f);
Instrument Bell(float decay = 0.9f);
Instrument Pad(float cutoffHz = 1200);
Instrument Bass();
Instrument Kick();
Instrument Hat(float decay = 0.04f);
Instrument Thump(float cutoffHz = 400);

}  // namespace fp::content::audio
