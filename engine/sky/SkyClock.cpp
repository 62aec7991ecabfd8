/*
 * Keeps the hour, day count and moon phase, and derives day or night and the sun's direction from
 * them and the settings. Time passes through Advance, which turns seconds into sky hours for
 * AddHours; SetHour and Load place the hour directly. Changes to the hour or to the day's bounds
 * end in ReportDayNight, which raises events only when the flag differs from the one last
 * reported. An enabled clock is registered with the scene's SkySystem, which calls Advance.
 */
#include "engine/sky/SkyClock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/sky/SkySystem.h"

namespace fp {

namespace {

// fmod keeps the sign of its input, so -1 needs the added 24 to become 23. A tiny negative such as
// -1e-20 rounds to exactly 24 in that sum, and the last line turns it into 0.
double WrapHour(double hour) {
    double wrapped = std::fmod(hour, 24.0);
    if (wrapped < 0) wrapped += 24.0;
    return wrapped >= 24.0 ? 0.0 : wrapped;
}

}  // namespace

SkyClock* SkyClock::Main(const Scene& scene) { return scene.FindObjectOfType<SkyClock>(); }

void SkyClock::SetHour(float hour) {
    hour_ = WrapHour(hour);
    ReportDayNight();
}

void SkyClock::AddHours(float hours) {
    if (!std::isfinite(hours)) return;
    double total = hour_ + hours;
    // floor counts midnights both ways: 23 + 3 gives 26, so one day on at hour 2; 1 - 3 gives -2,
    // so one day back at hour 22.
    double days = std::floor(total / 24.0);
    hour_ = WrapHour(total - days * 24.0);
    day_ += static_cast<int>(days);
    double phase = moonPhase_ + hours / 24.0 / parameters_.lunarCycleDays;
    moonPhase_ = phase - std::floor(phase);
    ReportDayNight();
}

void SkyClock::SetDayLengthMinutes(float minutes) {
    // The negated comparison refuses NaN as well.
    if (!(minutes > 0) || !std::isfinite(minutes)) {
        Log::Warning("SkyClock: day length must be above 0 minutes, not ", minutes);
        return;
    }
    parameters_.dayLengthMinutes = minutes;
}

void SkyClock::Advance(float seconds) {
    if (!parameters_.running || !(seconds > 0)) return;
    AddHours(seconds * HoursPerSecond());
}

void SkyClock::SetDayHours(float sunriseHour, float sunsetHour) {
    if (!(sunriseHour >= 0 && sunriseHour < sunsetHour && sunsetHour <= 24)) {
        Log::Warning("SkyClock: day hours need 0 <= sunrise < sunset <= 24, not ", sunriseHour, " to ",
                     sunsetHour);
        return;
    }
    parameters_.sunriseHour = sunriseHour;
    parameters_.sunsetHour = sunsetHour;
    ReportDayNight();
}

bool SkyClock::IsDay() const {
    return hour_ >= parameters_.sunriseHour && hour_ < parameters_.sunsetHour;
}

void SkyClock::ReportDayNight() {
    bool day = IsDay();
    if (day == reportedDay_) return;
    // Stored before the handlers run, so one that moves the clock again is compared with the new
    // flag.
    reportedDay_ = day;
    onDayNightChanged.Invoke(day);
    dayNightCallback.Invoke(day);
}

void SkyClock::SetWeather(WeatherType weather) {
    if (weather == parameters_.weather) return;
    parameters_.weather = weather;
    onWeatherChanged.Invoke(weather);
}

void SkyClock::SetCloudCoverage(float coverage) { parameters_.cloudCoverage = math::Clamp01(coverage); }

Vector3 SkyClock::SunDirection() const {
    // The sun's angle along its arc: 0 at sunrise (east), 180 at sunset (west), the night
    // taking it round below the horizon.
    const double sunrise = parameters_.sunriseHour;
    const double sunset = parameters_.sunsetHour;
    double arc;
    if (IsDay()) {
        arc = 180.0 * (hour_ - sunrise) / (sunset - sunrise);
    } else {
        // With day from 6 to 18, night lasts 12 hours; at hour 0 sinceSunset is 6, so the arc is
        // 180 + 90 = 270, the sun's lowest point.
        double night = 24.0 - (sunset - sunrise);
        double sinceSunset = hour_ >= sunset ? hour_ - sunset : hour_ + 24.0 - sunset;
        arc = night > 0 ? 180.0 + 180.0 * sinceSunset / night : 180.0;
    }
    double a = arc * math::kDeg2Rad;
    double tilt = parameters_.sunMaxAltitude * math::kDeg2Rad;
    return Vector3(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a) * std::sin(tilt)),
                   static_cast<float>(-std::sin(a) * std::cos(tilt)));
}

SkyLoadResult SkyClock::Load(std::string_view text) {
    SkyParameters loaded = parameters_;
    SkyLoadResult result = SkyParameterText::Parse(text, loaded);
    Apply(loaded, result.keysSet);
    return result;
}

void SkyClock::Apply(const SkyParameters& loaded, const std::vector<std::string>& keysSet) {
    auto set = [&](const char* key) {
        return std::find(keysSet.begin(), keysSet.end(), key) != keysSet.end();
    };
    WeatherType weatherBefore = parameters_.weather;
    parameters_ = loaded;
    // The old weather goes back in so that SetWeather below can see a difference and raise its
    // event.
    parameters_.weather = weatherBefore;
    // A clock that has been running keeps its time unless the text sets it.
    if (set("hour")) hour_ = WrapHour(loaded.hour);
    if (set("moonPhase")) moonPhase_ = loaded.moonPhase;
    SetWeather(loaded.weather);
    ReportDayNight();
}

void SkyClock::OnEnable() { scene().EnsureSystem<SkySystem>().Register(*this); }

void SkyClock::OnDisable() {
    if (auto* system = scene().GetSystem<SkySystem>()) system->Unregister(*this);
}

}  // namespace fp
