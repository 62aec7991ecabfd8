/*
 * Synthesises the sounds tied to single events, such as taps, finds, quests and the boss's defeat.
 * Small instrument makers at the top give the recurring colours, Run plays them as a melody, and
 * blocks in EventSounds layer notes, whooshes and crackle in one buffer. A finished buffer is
 * moved into the map through put, or through Knock for the building sounds. Times are in seconds
 * and pitches in semitones.
 */
#include "content/audio/EventSounds.h"

#include <initializer_list>

#include "content/audio/Textures.h"

namespace fp::content::audio {

namespace {

// Notes one after another, `gap` seconds apart.
SoundBuffer Run(const Instrument& instrument, std::initializer_list<float> notes, float gap,
                float held, float tail) {
    // Counts one gap for every note, though the last note needs none after it, so the ending gets
    // gap + held + tail. For "Upgrade" that is 4 x 0.07 + 0.12 + 0.3 = 0.7 seconds, with the last
    // note starting at 0.21.
    SoundBuffer out = Buffer(gap * static_cast<float>(notes.size()) + held + tail);
    float at = 0;
    for (float note : notes) {
        Note(out, instrument, note, held, at);
        at += gap;
    }
    return out;
}

Instrument Blip() {
    Instrument i;
    i.wave = Waveform::kSine;
    i.envelope = {0.002f, 0.03f, 0.0f, 0.015f};
    i.sweepSemitones = -5;  // a small upward flick
    i.sweepSeconds = 0.02f;
    return i;
}

Instrument Beep() {
    // Starts from a pluck, then raises the sustain so the tone holds for as long as the note does.
    // With the cutoff envelope at 0 the filter stays put, which keeps the tone flat and
    // electronic.
    Instrument i = Pluck(Waveform::kSquare, 0.12f);
    i.envelope.sustain = 0.6f;
    i.cutoffHz = 1500;
    i.cutoffEnvelopeHz = 0;
    return i;
}

Instrument Horn() {
    Instrument i = Pad(600);
    i.envelope = {0.08f, 0.3f, 0.7f, 0.3f};
    i.cutoffEnvelopeHz = 700;
    i.gain = 0.7f;
    return i;
}

// The sign of the sweep sets the character: a negative value starts below the pitch and rises like
// a question, a positive one starts above and falls. The glide takes 0.35 seconds whatever the
// note's length.
Instrument Call(float sweep) {
    Instrument i;
    i.wave = Waveform::kSaw;
    i.noiseLevel = 0.15f;
    i.envelope = {0.05f, 0.2f, 0.7f, 0.25f};
    i.cutoffHz = 700;
    i.cutoffEnvelopeHz = 900;
    i.sweepSemitones = sweep;
    i.sweepSeconds = 0.35f;
    i.vibratoHz = 5.5f;
    i.vibratoSemitones = 0.3f;
    return i;
}

// Two hits 0.13 seconds apart, the second 5 semitones higher and at 0.6 of the strength, like a
// blow and its rebound. It uses seed and seed + 1.
Clip Knock(const std::string& name, float pitch, std::uint64_t seed) {
    SoundBuffer out = Buffer(0.35f);
    Note(out, Thump(700), pitch, 0.01f, 0, 1, seed);
    Note(out, Thump(1100), pitch + 5, 0.01f, 0.13f, 0.6f, seed + 1);
    return OneShot(std::move(out), name);
}

}  // namespace

std::map<std::string, Clip> EventSounds() {
    std::map<std::string, Clip> clips;
    // Uses one name for both the map key and the clip, so the two cannot drift apart. The tap, the
    // low energy warning and the nymph pass a lower peak than the default to sit further back.
    auto put = [&clips](const std::string& name, SoundBuffer buffer, float peak = 0.8f) {
        clips[name] = OneShot(std::move(buffer), name, peak);
    };

    {
        SoundBuffer tap = Buffer(0.06f);
        Note(tap, Blip(), 86, 0.01f, 0);
        put("ButtonTap", std::move(tap), 0.5f);
    }
    put("Upgrade", Run(Pluck(Waveform::kTriangle, 0.25f), {72, 76, 79, 84}, 0.07f, 0.12f, 0.3f));
    {
        SoundBuffer out = Run(Bell(0.5f), {84, 88, 91, 96}, 0.05f, 0.05f, 0.5f);
        // Laid over the bells from the start; its 0.5 seconds fit inside the 0.75 that Run has
        // allotted.
        Whoosh(out, 0, 0.5f, 3000, 9000, 0.4f, 5);
        put("MagicPurchase", std::move(out));
    }
    {
        SoundBuffer out = Buffer(1.8f);
        // Two beats close together after a longer gap, for an uneven, stumbling pulse under the
        // horns.
        for (float at : {0.0f, 0.3f, 0.45f}) Note(out, Kick(), 36, 0.05f, at, 1, 3);
        Note(out, Horn(), 50, 0.9f, 0.1f, 0.8f);
        Note(out, Horn(), 56, 0.9f, 0.1f, 0.6f);  // the tritone says danger
        put("Ambush", std::move(out));
    }
    put("EnergyLow", Run(Beep(), {81, 76}, 0.18f, 0.12f, 0.1f), 0.6f);
    {
        SoundBuffer out = Buffer(1.0f);
        Whoosh(out, 0, 0.9f, 300, 5000, 1, 11);
        Instrument rise = Bell(0.4f);
        // The bell starts an octave below, at 72, and climbs to 84 over half a second, following
        // the upward whoosh.
        rise.sweepSemitones = -12;
        rise.sweepSeconds = 0.5f;
        Note(out, rise, 84, 0.3f, 0.3f, 0.5f);
        put("Port", std::move(out));
    }
    {
        SoundBuffer out = Run(Pluck(Waveform::kTriangle, 0.3f), {67, 72, 76}, 0.11f, 0.1f, 0.9f);
        // 0.33 is three gaps of 0.11, so the closing bells fall exactly where a fourth note of the
        // run would.
        Note(out, Bell(0.9f), 84, 0.4f, 0.33f, 0.8f);
        Note(out, Bell(0.9f), 79, 0.4f, 0.33f, 0.5f);
        put("QuestComplete", std::move(out));
    }
    clips["WoodBuild1"] = Knock("WoodBuild1", 55, 21);
    clips["WoodBuild2"] = Knock("WoodBuild2", 50, 22);
    clips["WoodBuild3"] = Knock("WoodBuild3", 58, 23);
    {
        SoundBuffer out = Buffer(1.5f);
        // Munches: bursts of crunch in a chewing rhythm.
        for (int bite = 0; bite < 5; ++bite)
            Crackle(out, 0.05f + 0.28f * static_cast<float>(bite), 0.14f, 160, 2500, 0.9f,
                    40 + static_cast<std::uint64_t>(bite));
        put("TamingEat", std::move(out));
    }
    put("Tamed", Run(Bell(0.8f), {76, 83}, 0.2f, 0.2f, 0.8f));
    {
        SoundBuffer out = Buffer(0.8f);
        Whoosh(out, 0, 0.45f, 600, 2500, 0.8f, 12);
        // The thump comes at 0.42, just before the whoosh ends at 0.45, so the leap and the
        // landing join up.
        Note(out, Thump(300), 40, 0.02f, 0.42f, 1, 13);
        put("AnimalMount", std::move(out));
    }
    {
        SoundBuffer out = Buffer(2.0f);
        Note(out, Call(-5), 62, 0.8f, 0);
        // The three bells begin at 0.9, after the call has been let go at 0.8, and climb 0.15
        // seconds apart.
        Note(out, Bell(0.9f), 79, 0.3f, 0.9f, 0.5f);
        Note(out, Bell(0.9f), 83, 0.3f, 1.05f, 0.5f);
        Note(out, Bell(0.9f), 86, 0.3f, 1.2f, 0.5f);
        put("MateFound", std::move(out));
    }
    {
        SoundBuffer out = Buffer(1.2f);
        Note(out, Call(-3), 67, 0.5f, 0);
        // The first call rises; this shorter and quieter one starts 4 semitones high and falls,
        // which closes the phrase.
        Note(out, Call(4), 69, 0.25f, 0.6f, 0.7f);
        put("MateReply", std::move(out));
    }
    {
        SoundBuffer out = Buffer(0.5f);
        Note(out, Thump(2000), 70, 0.005f, 0);
        Note(out, Bell(0.3f), 91, 0.05f, 0.04f, 0.6f);
        put("CraftButton", std::move(out));
    }
    {
        SoundBuffer out = Buffer(1.4f);
        Whoosh(out, 0, 0.3f, 2000, 5000, 0.6f, 14);  // the page turning
        for (float n : {65.0f, 69.0f, 72.0f, 77.0f}) Note(out, Bell(1.0f), n, 0.5f, 0.25f, 0.5f);
        put("BookFound", std::move(out));
    }
    {
        SoundBuffer out = Buffer(1.0f);
        // A blip with a deeper and slower flick and a longer decay, so it sounds like liquid and
        // not like a click. The pitches below jump up and down for the same reason.
        Instrument bubble = Blip();
        bubble.sweepSemitones = -9;
        bubble.sweepSeconds = 0.05f;
        bubble.envelope.decay = 0.06f;
        float at = 0;
        for (float n : {72.0f, 79.0f, 75.0f, 84.0f, 77.0f, 88.0f}) {
            Note(out, bubble, n, 0.02f, at);
            at += 0.11f;
        }
        put("PotionFound", std::move(out));
    }
    put("NymphFound", Run(Bell(0.7f), {84, 86, 88, 91, 93, 96, 98}, 0.06f, 0.05f, 0.8f), 0.6f);
    {
        SoundBuffer out = Run(Bell(0.6f), {88, 95, 100}, 0.08f, 0.05f, 0.6f);
        Whoosh(out, 0, 0.6f, 4000, 10000, 0.3f, 15);
        put("MagicItemFound", std::move(out));
    }
    {
        SoundBuffer out = Buffer(3.0f);
        // A drum roll that swells: hits 0.08 seconds apart grow from 0.5 to 0.92. The last one is
        // at 0.56, so the horn chord at 0.7 comes in right after it. Held for 1.6 with a release
        // of 0.3, the chord is over by 2.6, within the 3 second buffer.
        for (int hit = 0; hit < 8; ++hit)
            Note(out, Kick(), 38, 0.03f, 0.08f * static_cast<float>(hit),
                 0.5f + 0.06f * static_cast<float>(hit), 16);
        for (float n : {48.0f, 55.0f, 60.0f, 64.0f}) Note(out, Horn(), n, 1.6f, 0.7f, 0.6f);
        put("BossDefeat", std::move(out));
    }
    {
        SoundBuffer out =
            Run(Pluck(Waveform::kTriangle, 0.3f), {60, 64, 67, 72, 67, 72, 76}, 0.14f, 0.12f, 0.2f);
        for (float n : {60.0f, 64.0f, 67.0f, 72.0f}) Note(out, Pad(1500), n, 1.4f, 1.0f, 0.6f);
        Note(out, Bell(1.5f), 84, 1.0f, 1.0f, 0.6f);
        put("GameFinish", std::move(out));
    }
    {
        SoundBuffer out = Buffer(0.45f);
        Instrument boing = Pluck(Waveform::kTriangle, 0.3f);
        // Starts an octave below and springs up to 72 in 0.15 seconds, which makes the bounce.
        boing.sweepSemitones = -12;
        boing.sweepSeconds = 0.15f;
        Note(out, boing, 72, 0.1f, 0);
        put("MushroomCollect", std::move(out));
    }
    {
        SoundBuffer out = Buffer(1.6f);
        Whoosh(out, 0, 1.2f, 200, 1500, 1, 17);
        // The crackle comes in at 0.3 while the whoosh is still going and outlasts it by 0.3, so
        // the flare gives way to burning.
        Crackle(out, 0.3f, 1.2f, 40, 3000, 0.8f, 18);
        put("BonFireStart", std::move(out));
    }
    {
        SoundBuffer out = Buffer(4.0f);
        NoiseBed(out, 250, 0.5f, 0.5f, false, 19);
        Crackle(out, 0, 3.9f, 25, 3500, 1, 20);
        put("BonFireLoop", std::move(out));
    }
    {
        SoundBuffer out = Buffer(1.6f);
        Instrument shimmer = Bell(1.0f);
        shimmer.vibratoHz = 9;
        shimmer.vibratoSemitones = 0.25f;
        for (float n : {72.0f, 76.0f, 79.0f, 84.0f, 88.0f}) {
            // The start time follows from the pitch: 72 begins at 0, 79 at 0.35 and 88 at 0.8, so
            // wider intervals also leave longer gaps. A note added above 88 would start later
            // still and needs a longer buffer.
            Note(out, shimmer, n, 0.6f, 0.05f * (n - 72), 0.5f);
        }
        Whoosh(out, 0, 1.2f, 1000, 8000, 0.4f, 24);
        put("Invincibility", std::move(out));
    }
    return clips;
}

}  // namespace fp::content::audio
