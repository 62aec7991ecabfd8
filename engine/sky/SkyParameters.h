#pragma once
// The authored settings of a sky clock, with their defaults. Directions use +X as east and +Z as
// north; the sun crosses the southern sky.
namespace fp {

enum class WeatherType { kCustom, kClear, kStorm, kDust, kFog };

struct SkyParameters {
    float hour = 12;                // time of day the clock starts at, [0, 24)
    float dayLengthMinutes = 30;    // real minutes of scaled time per 24 sky hours, > 0
    float sunriseHour = 6;          // day is [sunriseHour, sunsetHour)
    float sunsetHour = 18;
    bool running = true;            // whether the clock advances by itself
    WeatherType weather = WeatherType::kClear;
    float cloudCoverage = 0.2f;     // [0, 1]
    float sunMeshBrightness = 1;    // >= 0
    float moonPhase = 0;            // [0, 1): 0 new moon, 0.5 full moon
    float lunarCycleDays = 29.5f;   // sky days from new moon to new moon, > 0
    float sunMaxAltitude = 60;      // degrees above the horizon at midday, (0, 90]
};

}  // namespace fp
