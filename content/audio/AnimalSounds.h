#pragma once
// The player's bodies' own voices and movement sounds. Each body named in the list gets
// "<body>Attack1", "<body>Attack2", "<body>Death", "<body>Start", "<body>Call1", "<body>Call2",
// "<body>Jump" and, for a riding body, "<body>Ride"; all share "FootStep", "FootStepBefore",
// "Eating", "Drinking", "Swimming" and "WingBeats".
#include <map>
#include <string>
#include <vector>

#include "content/audio/SynthKit.h"

namespace fp::content::audio {

struct AnimalVoice {
    std::string body;  // the body template's name
    float pitch;       // MIDI note of its voice
    float rasp;        // share of noise: 0 a clear howl, 1 a snort
    bool bird = false;
    bool rides = false;
};

// The four playable animals and the three riding bodies.
const std::vector<AnimalVoice>& AnimalVoices();
std::map<std::string, Clip> AnimalSounds();

}  // namespace fp::content::audio
