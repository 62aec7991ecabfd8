#pragma once
// The world's ambient loops and the thunder, by the names the weather and the day-night
// adapters look them up with: "AmbientWind", "AmbientWater", "AmbientBirds" (day),
// "AmbientCrickets" (night), "AmbientRain" and "Thunder" (a one-shot).
#include <map>
#include <string>

#include "content/audio/SynthKit.h"

namespace fp::content::audio {

std::map<std::string, Clip> AmbientSounds();

}  // namespace fp::content::audio
