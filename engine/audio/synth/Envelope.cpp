/*
 * Works out a note's level from its age: Held() covers attack, decay and sustain, and At() fades
 * from Held()'s level at note-off, so a note let go mid-attack releases from there.
 */
#include "engine/audio/synth/Envelope.h"

#include <algorithm>

namespace fp::synth {

namespace {
float Held(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    const float intoDecay = t - e.attack;
    if (intoDecay < e.decay) return 1 - (1 - e.sustain) * (intoDecay / e.decay);
    return e.sustain;
}
}  // namespace

float Envelope::At(float t, float held) const {
    if (t < 0) return 0;
    if (t < held) return Held(*this, t);
    const float level = Held(*this, held);
    if (release <= 0) return 0;
    const float after = (t - held) / release;
    return after >= 1 ? 0 : level * (1 - after);
}

}  // namespace fp::synth
