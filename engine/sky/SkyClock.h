#pragma once
// The sky's time of day and weather. While running, the clock advances with scaled time so that
// one full day of 24 hours lasts dayLengthMinutes real minutes; the SkySystem moves it on in the
// animation phase. Day is [sunriseHour, sunsetHour), night the rest. Whenever a change of the
// hour or of the sunrise and sunset turns day into night or back, the clock reports the new flag
// (true at day) through onDayNightChanged and the dayNightCallback slot; a jump that crosses
// several flips reports only where it ends up.
//
// Games that keep their own rules for how fast the hours pass stop the clock (SetRunning(false))
// and move it with AddHours.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector3.h"
#include "engine/sky/SkyParameterText.h"
#include "engine/sky/SkyParameters.h"

namespace fp {

class Scene;

class SkyClock : public Component {
public:
    // The scene's sky: the first sky clock on an active entity, or null.
    static SkyClock* Main(const Scene& scene);

    Event<void(bool isDay)> onDayNightChanged;
    Callback<void(bool isDay)> dayNightCallback;  // one slot, for a single owner
    Event<void(WeatherType weather)> onWeatherChanged;

    // --- Clock -----------------------------------------------------------------------------
    float hour() const { return static_cast<float>(hour_); }
    // Wrapped into [0, 24) without counting days.
    void SetHour(float hour);
    // Forwards or backwards, wrapping past midnight and counting the days passed.
    void AddHours(float hours);
    // Midnights passed since the clock was made (negative when wound back past its first).
    int day() const { return day_; }

    float dayLengthMinutes() const { return parameters_.dayLengthMinutes; }
    // Refused (with a warning) unless above 0.
    void SetDayLengthMinutes(float minutes);
    // Sky hours per second of scaled time.
    float HoursPerSecond() const { return 24.0f / (parameters_.dayLengthMinutes * 60.0f); }

    bool running() const { return parameters_.running; }
    void SetRunning(bool running) { parameters_.running = running; }
    // Moves a running clock on by `seconds` of scaled time; the SkySystem calls it each frame.
    void Advance(float seconds);

    // --- Day and night ---------------------------------------------------------------------
    float sunriseHour() const { return parameters_.sunriseHour; }
    float sunsetHour() const { return parameters_.sunsetHour; }
    // Refused (with a warning) unless 0 <= sunrise < sunset <= 24.
    void SetDayHours(float sunriseHour, float sunsetHour);
    bool IsDay() const;
    bool IsNight() const { return !IsDay(); }

    // --- Weather, clouds, sun and moon -----------------------------------------------------
    WeatherType weather() const { return parameters_.weather; }
    // Raises onWeatherChanged when the type differs from the current one.
    void SetWeather(WeatherType weather);
    float cloudCoverage() const { return parameters_.cloudCoverage; }
    void SetCloudCoverage(float coverage);  // clamped to [0, 1]
    float sunMeshBrightness() const { return parameters_.sunMeshBrightness; }
    void SetSunMeshBrightness(float brightness) { parameters_.sunMeshBrightness = brightness > 0 ? brightness : 0; }
    // Unit vector from the ground towards the sun: rising in the east at sunrise, highest in the
    // south at the middle of the day, setting in the west at sunset, below the horizon at night.
    Vector3 SunDirection() const;
    // Opposite the sun.
    Vector3 MoonDirection() const { return -SunDirection(); }
    // [0, 1): 0 new moon, 0.5 full; moves on by one cycle every lunarCycleDays sky days.
    float moonPhase() const { return static_cast<float>(moonPhase_); }

    // --- Parameters ------------------------------------------------------------------------
    // Applies parameters from a text asset (format in SkyParameterText.h); the settings that
    // fail keep their values. Answers what went wrong.
    SkyLoadResult Load(std::string_view text);
    // The settings now in force (the hour and moon phase as last set from text, not as the
    // clock stands now).
    const SkyParameters& parameters() const { return parameters_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const SkyParameters& loaded, const std::vector<std::string>& keysSet);
    void ReportDayNight();

    SkyParameters parameters_;
    double hour_ = SkyParameters{}.hour;
    double moonPhase_ = SkyParameters{}.moonPhase;
    int day_ = 0;
    bool reportedDay_ = true;  // the flag as last reported
};

}  // namespace fp
