#pragma once
// The island's sky and weather: the clock rules on the sky (a day of about 5 real minutes,
// 3 of daylight and 2 of night), the authored sky text, the player's light at night, the
// sound of the wind, the lake, birds by day and crickets by night, rain and snow that fall
// round the view, lightning with its thunder, and the fog and light that follow the time and
// the weather. Sounds take their clips from the resource store ("AmbientWind", "AmbientWater",
// "AmbientBirds", "AmbientCrickets", "AmbientRain", "Thunder"); a clip that is not there leaves
// its sound out.
#include <optional>

namespace fp {
class Light;
class Scene;
class SkyClock;
}  // namespace fp

namespace fp::content {

inline constexpr float kDayMinutes = 3;      // the 12 hours of day, real minutes
inline constexpr float kNightMinutes = 2;    // the 12 hours of night
inline constexpr float kSkyBaseHour = 9.5f;  // the three starts land at 8, 15.5 and 1.5

void BuildSkyAndWeather(Scene& scene, SkyClock& sky, Light& sun);

enum class ForcedWeather { kRain, kSnow, kStorm };

// For looking at the world: sets the hour once the sky has started, and brings rain, snow or a
// storm (rain with lightning every 2.5 s on top of the rain's own) at once.
void ForceSky(Scene& scene, std::optional<float> hour, std::optional<ForcedWeather> weather);

}  // namespace fp::content
