#pragma once
// Attack, decay, sustain, release: the loudness of a note over time, in [0, 1]. Attack and
// release never jump, so a note starts and ends without a click.
namespace fp::synth {

struct Envelope {
    float attack = 0.005f;  // seconds from 0 to full
    float decay = 0.1f;     // seconds from full down to sustain
    float sustain = 0.7f;   // level held while the note is down
    float release = 0.1f;   // seconds from the level at note-off to 0

    // Level `t` seconds after note-on for a note held `held` seconds; 0 once released fully.
    float At(float t, float held) const;
    // Seconds from note-on until silence.
    float Length(float held) const { return held + release; }
};

}  // namespace fp::synth
