/*
 * Answers the adapters' questions about the sky and advances their fades, holding no state of its
 * own, so each caller keeps its own share.
 */
#include "game/environment/SkyConditions.h"

#include <algorithm>

#include "engine/sky/SkyClock.h"

namespace fp {

bool ConditionHolds(const SkyClock* sky, SkyCondition condition, WeatherType weather) {
    if (sky == nullptr) return false;
    switch (condition) {
        case SkyCondition::kDay:
            return sky->IsDay();
        case SkyCondition::kNight:
            return sky->IsNight();
        case SkyCondition::kWeather:
            return sky->weather() == weather;
    }
    return false;
}

float HourOf(const SkyClock* sky) {
    return sky ? sky->hour() : 12.0f;
}

float StepFade(float share, float deltaTime, float fadeTime, bool holds) {
    // Written as a negation so that a NaN fade time also jumps instead of reaching the division.
    if (!(fadeTime > 0)) return holds ? 1.0f : 0.0f;
    const float step = deltaTime / fadeTime;
    // With fadeTime 2 and a frame of 0.1 s the step is 0.05: a share of 0.5 rises to 0.55, and
    // 0.98 stops at 1.
    return std::clamp(holds ? share + step : share - step, 0.0f, 1.0f);
}

}  // namespace fp
