#pragma once
// What the time-of-day and weather adapters watch on the scene's sky. Without a sky no
// condition holds and the hour reads as noon.
#include "engine/sky/SkyParameters.h"

namespace fp {

class SkyClock;

enum class SkyCondition { kDay, kNight, kWeather };

// `weather` is only read for kWeather.
bool ConditionHolds(const SkyClock* sky, SkyCondition condition,
                    WeatherType weather = WeatherType::kClear);
float HourOf(const SkyClock* sky);

// The share of an adapter's full value that shows: moved by dt / fadeTime towards 1 while its
// condition holds and towards 0 otherwise, within [0, 1]. A fade time of 0 or less jumps.
float StepFade(float share, float deltaTime, float fadeTime, bool holds);

}  // namespace fp
