#pragma once
// The game's music, sequenced and rendered at load: a menu theme and day and night tracks that
// differ in key, tempo and instruments. Every track is a seamless loop.
#include <vector>

#include "content/audio/SynthKit.h"

namespace fp::content::audio {

// D minor, 88 beats a minute: a slow pad, a bell arpeggio, a soft bass.
Clip MenuTheme();
// G major at 116 with plucks and a marimba; A major at 132 with a square lead and drums.
std::vector<Clip> DayTracks();
// E minor at 70 with a pad and bells; C minor at 60 with a breathy flute over a harp.
std::vector<Clip> NightTracks();

}  // namespace fp::content::audio
