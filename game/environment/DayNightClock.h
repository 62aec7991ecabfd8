#pragma once
// The game's rules for the sky clock on the same entity: which time of day a scene starts at
// (rotating through three starts kept in the progress store), the sun and player-light
// brightness of that start, separate real-time lengths for the 12 hours of day and the 12 of
// night, and the notice, 0.1 s after the start, of whether the game starts by day.
//
// The rules run in the creation hook, after the content has set the sky's own hour: each start
// adds its offset plus 18 hours to it. The clock then moves only by these rules (its own
// running is switched off), in the physics tick.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace fp {

class Light;
class SkyClock;

class DayNightClock : public Component {
public:
    static constexpr const char* kStartKey = "dayTimeKey";
    static constexpr int kStartCount = 3;
    // Stands in for a length of 0 or less (or not a number), which would stop the sky or
    // make it race.
    static constexpr float kDefaultLengthMinutes = 30;
    static constexpr float kBackgroundSoundDelay = 0.1f;  // seconds
    static constexpr float kStartHoursAhead = 18;

    struct Start {
        float hourOffset;
        bool isDay;
        float brightness;
    };
    // The start with this index; an index outside 0..2 gives the night fallback.
    static Start StartFor(int index);

    // Raised once, kBackgroundSoundDelay after the start, with true for a day start.
    Callback<void(bool isDay)> OnPlayBackgroundSound;
    float dayTime = kDefaultLengthMinutes;    // real minutes for the 12 hours of day
    float nightTime = kDefaultLengthMinutes;  // real minutes for the 12 hours of night
    Ref<Light> playerLight;

    // Real minutes for 12 sky hours now.
    float dayLength() const { return dayLength_; }
    int startIndex() const { return startIndex_; }
    const Ref<SkyClock>& sky() const { return sky_; }

protected:
    void OnCreate() override;
    void OnPhysicsTick() override;

private:
    static float LengthOr(float minutes);
    Routine RaiseBackgroundSound(bool isDay);
    void SetDayLength(float minutes);
    void ShortenDay();
    void LongenDay();

    Ref<SkyClock> sky_;
    float dayLength_ = kDefaultLengthMinutes;
    int startIndex_ = 0;
};

}  // namespace fp
