/*
 * Synthesises the voices of the playable bodies and the movement sounds they share. AnimalVoices
 * lists pitch, rasp and kind for each body; VoiceOf turns one entry into its set of named cries,
 * and Cry renders each of them from one instrument. AnimalSounds runs through the list and then
 * adds the shared steps, eating, drinking, swimming and wing beats.
 */
#include "content/audio/AnimalSounds.h"

#include <algorithm>

#include "content/audio/Textures.h"

namespace fp::content::audio {

namespace {

// One cry: a saw (a bird's voice a purer triangle) and breath through a low-pass that opens
// with loudness, gliding from `sweep` semitones above its pitch.
Clip Cry(const AnimalVoice& v, const std::string& name, float pitchOffset, float seconds,
         float sweep, float sweepSeconds, float rasp, std::uint64_t seed) {
    Instrument i;
    i.wave = v.bird ? Waveform::kTriangle : Waveform::kSaw;
    i.noiseLevel = rasp;
    // Short cries get a faster attack: 0.22 seconds gives 0.044, while anything from 0.3 up gets
    // the full 0.06. Attack and decay together take at most 0.6 of the length, so the sustain
    // level is reached before the note is let go at 0.65.
    const float attack = std::min(0.06f, seconds * 0.2f);
    i.envelope = {attack, seconds * 0.4f, 0.6f, seconds * 0.35f};
    i.cutoffHz = v.bird ? 2500 : 500;
    i.cutoffEnvelopeHz = v.bird ? 3000 : 1400;
    i.resonance = 0.3f;
    i.sweepSemitones = sweep;
    i.sweepSeconds = sweepSeconds;
    i.vibratoHz = v.bird ? 14 : 5;
    i.vibratoSemitones = v.bird ? 0.6f : 0.25f;
    // The note is held for 0.65 of the length and released over 0.35, which adds up to the whole;
    // the extra 0.05 seconds is slack at the end.
    SoundBuffer out = Buffer(seconds + 0.05f);
    Note(out, i, v.pitch + pitchOffset, seconds * 0.65f, 0, 1, seed);
    return OneShot(std::move(out), name);
}

// The seed is a copy, raised by one for each cry, so the caller has to step its own. The clip
// names are the body name plus a suffix, so a changed body name changes the names of its sounds.
void VoiceOf(const AnimalVoice& v, std::map<std::string, Clip>& clips, std::uint64_t seed) {
    auto add = [&](const char* what, float offset, float seconds, float sweep, float sweepSeconds,
                   float rasp) {
        const std::string name = v.body + what;
        clips[name] = Cry(v, name, offset, seconds, sweep, sweepSeconds, rasp, seed++);
    };
    const float r = v.rasp;
    add("Attack1", 0, 0.35f, 7, 0.2f, 0.3f + r * 0.5f);
    // Noise is a fixed share plus a part scaled by rasp: at 0.95 this gives 0.35 + 0.475 = 0.825.
    add("Attack2", 2, 0.3f, 9, 0.15f, 0.35f + r * 0.5f);
    add("Death", -2, 1.3f, 10, 1.1f, 0.2f + r * 0.4f);
    add("Start", 0, 1.5f, -7, 0.6f, r * 0.4f);  // rising: a greeting howl
    add("Call1", 3, 0.7f, -3, 0.3f, r * 0.5f);
    add("Call2", -1, 0.9f, 4, 0.5f, r * 0.5f);
    add("Jump", -5, 0.22f, 3, 0.1f, 0.6f + r * 0.3f);
    if (v.rides) add("Ride", 5, 1.1f, -5, 0.5f, r * 0.6f);
}

}  // namespace

const std::vector<AnimalVoice>& AnimalVoices() {
    // Built on the first call and kept, so the returned reference stays valid. The two trailing
    // flags are bird and then rides; riding bodies that are not birds must spell out the false.
    static const std::vector<AnimalVoice> voices = {
        {"Wolf", 57, 0.15f},
        {"ArcticFox", 66, 0.25f},
        {"Sabertooth", 45, 0.7f},
        {"Bear", 38, 0.8f},
        {"ElkRider", 62, 0.2f, false, true},
        {"RhinoRider", 36, 0.95f, false, true},
        {"EagleRider", 84, 0.1f, true, true},
    };
    return voices;
}

std::map<std::string, Clip> AnimalSounds() {
    std::map<std::string, Clip> clips;
    std::uint64_t seed = 300;
    for (const AnimalVoice& v : AnimalVoices()) {
        VoiceOf(v, clips, seed);
        // A voice uses at most eight seeds, so steps of 20 keep one animal's seeds apart from the
        // next one's.
        seed += 20;
    }
    {
        SoundBuffer step = Buffer(0.15f);
        Note(step, Thump(350), 40, 0.01f, 0, 1, 401);
        clips["FootStep"] = OneShot(std::move(step), "FootStep", 0.7f);
        SoundBuffer before = Buffer(0.12f);
        Note(before, Thump(900), 48, 0.005f, 0, 0.5f, 402);
        clips["FootStepBefore"] = OneShot(std::move(before), "FootStepBefore", 0.45f);
    }
    {
        // Loops: everything is laid into a wrapping buffer, so the chewing never stops at a seam.
        SoundBuffer eat = Buffer(1.2f, true);
        // Bites start at 0, 0.4 and 0.8 and last 0.15 seconds, so the gap across the seam equals
        // the gaps between them.
        for (int bite = 0; bite < 3; ++bite)
            Crackle(eat, 0.4f * static_cast<float>(bite), 0.15f, 180, 2200, 0.9f,
                    403 + static_cast<std::uint64_t>(bite));
        clips["Eating"] = Loop(std::move(eat), "Eating", 0.6f);
        SoundBuffer drink = Buffer(1.0f, true);
        Instrument lap;
        lap.wave = Waveform::kSine;
        lap.noiseLevel = 0.3f;
        lap.envelope = {0.003f, 0.05f, 0, 0.03f};
        lap.sweepSemitones = -10;  // each lap a rising plip
        lap.sweepSeconds = 0.05f;
        // Four laps at quarter seconds fill the loop. Their pitch alternates between 70 and 73,
        // and the even count keeps that alternation going when the loop restarts.
        for (int n = 0; n < 4; ++n)
            Note(drink, lap, 70 + static_cast<float>(n % 2) * 3, 0.02f,
                 0.25f * static_cast<float>(n), 1, 410);
        clips["Drinking"] = Loop(std::move(drink), "Drinking", 0.55f);
    }
    {
        SoundBuffer swim = Buffer(1.2f);
        // The second stroke starts 0.05 seconds before the first ends, so the two run together.
        Whoosh(swim, 0, 0.6f, 500, 1500, 1, 420);
        Whoosh(swim, 0.55f, 0.6f, 450, 1300, 0.8f, 421);
        clips["Swimming"] = OneShot(std::move(swim), "Swimming", 0.6f);
        SoundBuffer wings = Buffer(0.9f);
        for (int beat = 0; beat < 3; ++beat)
            Whoosh(wings, 0.3f * static_cast<float>(beat), 0.25f, 250, 700, 1,
                   422 + static_cast<std::uint64_t>(beat));
        clips["WingBeats"] = OneShot(std::move(wings), "WingBeats", 0.6f);
    }
    return clips;
}

}  // namespace fp::content::audio
