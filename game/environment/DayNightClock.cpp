/*
 * Picks a scene's starting hour and then drives the sky by hand. OnCreate takes the stored start
 * index, saves the following one, applies brightness and offset, and sets off the chain in which
 * ShortenDay and LongenDay schedule each other and swap the length. OnPhysicsTick turns the length
 * in force into hours for the sky.
 */
#include "game/environment/DayNightClock.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Light.h"
#include "engine/sky/SkyClock.h"

namespace fp {

DayNightClock::Start DayNightClock::StartFor(int index) {
    switch (index) {
        case 0:
            return {4.5f, true, 0.3f};
        case 1:
            return {12.0f, true, 0.3f};
        case 2:
            return {-2.0f, false, 0.2f};
        default:
            return {0.0f, false, 0.7f};
    }
}

float DayNightClock::LengthOr(float minutes) {
    return minutes > 0 && std::isfinite(minutes) ? minutes : kDefaultLengthMinutes;
}

void DayNightClock::OnCreate() {
    sky_ = GetComponent<SkyClock>();

    PreferenceStore& store = Preferences::Shared();
    startIndex_ = store.GetInt(kStartKey, 0);
    const int next = startIndex_ + 1;
    // Runs 0, 1, 2, 0; a stored 7 takes the fallback start now and wraps to 0.
    store.SetInt(kStartKey, next < kStartCount ? next : 0);
    store.Save();

    const Start start = StartFor(startIndex_);
    if (sky_) sky_->SetSunMeshBrightness(start.brightness);
    if (playerLight) playerLight->intensity = start.brightness;
    StartRoutine(RaiseBackgroundSound(start.isDay));
    if (sky_) {
        sky_->SetRunning(false);
        sky_->AddHours(start.hourOffset);
    }
    SetDayLength(dayTime);
    // The same checked length as in SetDayLength, so pace and switch-over agree: 30 minutes gives
    // 1800 s.
    Invoke("ShortenDay", LengthOr(dayTime) * 60, &DayNightClock::ShortenDay);
    if (sky_) sky_->AddHours(kStartHoursAhead);
}

Routine DayNightClock::RaiseBackgroundSound(bool isDay) {
    co_await WaitSeconds(kBackgroundSoundDelay);
    OnPlayBackgroundSound.Invoke(isDay);
}

void DayNightClock::SetDayLength(float minutes) {
    dayLength_ = LengthOr(minutes);
    // The sky's own length covers all 24 hours.
    if (sky_) sky_->SetDayLengthMinutes(dayLength_ * 2);
}

void DayNightClock::ShortenDay() {
    SetDayLength(nightTime);
    Invoke("LongenDay", LengthOr(nightTime) * 60, &DayNightClock::LongenDay);
}

void DayNightClock::LongenDay() {
    SetDayLength(dayTime);
    Invoke("ShortenDay", LengthOr(dayTime) * 60, &DayNightClock::ShortenDay);
}

void DayNightClock::OnPhysicsTick() {
    if (!sky_) return;
    // At a dayLength_ of 30 a real second is 24 sky seconds, so 1800 s bring 12 hours.
    sky_->AddHours(scene().time().deltaTime() * (720.0f / dayLength_) / 3600.0f);
}

}  // namespace fp
