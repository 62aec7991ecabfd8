/*
 * Checks how a stored start index picks the sky's opening hour and brightness, how the clock then
 * moves the sky through day and night lengths, and how the day flag reaches its listener. A helper
 * builds a complete scene whose start reads the index from the shared store and writes back the
 * next one, so the store has to be prepared before the scene is built. Tests then advance time and
 * read the sky, the light and the recorded callbacks. The last test wires up a game controller
 * instead, to follow the flag to the sound manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/sky/SkyClock.h"
#include "game/audio/SoundManager.h"
#include "game/environment/DayNightClock.h"
#include "game/gameflow/GameController.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

constexpr float kFixed = 0.02f;  // the physics step; frames of the same length
constexpr float kBaseHour = 9.5f;

// A scene with the sky, its clock rules and the player's light, as the content builds it.
struct SkyScene {
    // Everything is wired inside Build, so the lengths, light and callback are in place when the
    // clock starts. The callback captures this, so a SkyScene must stay at the address where it
    // was constructed.
    explicit SkyScene(float dayTime = 3, float nightTime = 2) {
        scene = std::make_unique<Scene>();
        scene->Build([&] {
            Entity& lamp = scene->CreateEntity("PlayerLight");
            light = &lamp.AddComponent<Light>();
            light->intensity = 1;
            Entity& e = scene->CreateEntity("Sky");
            sky = &e.AddComponent<SkyClock>();
            sky->SetHour(kBaseHour);
            clock = &e.AddComponent<DayNightClock>();
            clock->dayTime = dayTime;
            clock->nightTime = nightTime;
            clock->playerLight = Ref<Light>(*light);
            clock->OnPlayBackgroundSound = [this](bool isDay) {
                calls.push_back({scene->time().time(), isDay});
            };
        });
    }
    void Seconds(float seconds) { scene->Advance(seconds, kFixed); }

    struct Call {
        double at;
        bool isDay;
    };
    std::unique_ptr<Scene> scene;
    Light* light = nullptr;
    SkyClock* sky = nullptr;
    DayNightClock* clock = nullptr;
    std::vector<Call> calls;
};

// Brings an hour into the range from 0 up to 24 by whole days: 32 becomes 8 and -2 becomes 22. It
// also turns a difference taken across midnight into elapsed hours.
float WrapHour(float hour) {
    while (hour >= 24) hour -= 24;
    while (hour < 0) hour += 24;
    return hour;
}

class DayNightClockTest : public StoreFixture {};

// One row per stored index: what the store holds before the start, and what the sky, light and
// store must show after it.
struct StartCase {
    int stored;    // "dayTimeKey" before the start
    float offset;  // hours added before the 18 further ones
    bool isDay;
    float brightness;
    int storedAfter;
};

class StartRuleTest : public DayNightClockTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartRuleTest, StoredStartSetsTheHourBrightnessAndTheDelayedDayFlag) {
    const StartCase c = GetParam();
    store().SetInt(DayNightClock::kStartKey, c.stored);
    SkyScene world;
    // Nothing has stepped yet, so the index, hour and brightness must all be settled by the time
    // Build returns.
    EXPECT_EQ(store().GetInt(DayNightClock::kStartKey), c.storedAfter);
    EXPECT_NEAR(world.sky->hour(), WrapHour(kBaseHour + c.offset + 18), 1e-4);
    EXPECT_EQ(world.sky->IsDay(), c.isDay) << "the start's hour agrees with its day flag";
    EXPECT_FLOAT_EQ(world.sky->sunMeshBrightness(), c.brightness);
    EXPECT_FLOAT_EQ(world.light->intensity, c.brightness);

    // Four steps reach 0.08 s and two more reach 0.12 s, putting the 0.1 s mark between the two
    // checks.
    world.Seconds(0.08f);
    EXPECT_TRUE(world.calls.empty()) << "not before 0.1 s";
    world.Seconds(0.04f);
    ASSERT_EQ(world.calls.size(), 1u);
    EXPECT_NEAR(world.calls[0].at, 0.1, kFixed);
    EXPECT_EQ(world.calls[0].isDay, c.isDay);
    world.Seconds(2);
    EXPECT_EQ(world.calls.size(), 1u) << "raised once";
}

// With the base hour of 9.5 and the further 18, the rows open at 8, 15.5, 1.5 and 3.5 o'clock: for
// the first, 9.5 + 4.5 + 18 = 32, which wraps to 8.
INSTANTIATE_TEST_SUITE_P(Starts, StartRuleTest,
                         ::testing::Values(StartCase{0, 4.5f, true, 0.3f, 1},
                                           StartCase{1, 12, true, 0.3f, 2},
                                           StartCase{2, -2, false, 0.2f, 0},
                                           // A value written by an older build: the night
                                           // fallback, and the rotation starts over.
                                           StartCase{7, 0, false, 0.7f, 0}));

TEST_F(DayNightClockTest, SceneStartsRotateThroughTheThreeStartsAndKeepRotatingAfterARestart) {
    std::vector<int> used;
    // Each temporary scene is destroyed at the end of its statement, so the starts share nothing
    // but the store.
    for (int start = 0; start < 4; ++start) used.push_back(SkyScene().clock->startIndex());
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0}));

    // A new process reads the same store.
    std::vector<PreferenceEntry> saved = store().Entries();
    Preferences::SetShared(std::make_unique<MemoryPreferenceStore>());
    for (const PreferenceEntry& entry : saved) store().SetInt(entry.key, entry.intValue);
    EXPECT_EQ(SkyScene().clock->startIndex(), 1);
}

TEST_F(DayNightClockTest, TwelveHoursPassInTheDayLengthThenInTheNightLength) {
    SkyScene world(/*dayTime=*/2, /*nightTime=*/1);
    const float start = world.sky->hour();
    // Wrapping matters here because the run crosses midnight: from 8 the first 12 hours end near
    // 20, and six more end near 2, where 2 - 20 = -18 wraps to 6.
    auto hoursSince = [&](float from) { return WrapHour(world.sky->hour() - from); };

    world.Seconds(60);
    EXPECT_NEAR(hoursSince(start), 6, 0.01) << "half of 12 hours in half of 2 minutes";
    // This stops at 119.9 s, just short of the switch at 120 s, and the next 0.2 s crosses it.
    world.Seconds(59.9f);
    EXPECT_FLOAT_EQ(world.clock->dayLength(), 2);
    world.Seconds(0.2f);
    EXPECT_FLOAT_EQ(world.clock->dayLength(), 1) << "the night length after 2 minutes";
    const float shortened = world.sky->hour();
    world.Seconds(30);
    EXPECT_NEAR(hoursSince(shortened), 6, 0.02) << "twice as fast";
    world.Seconds(30);
    EXPECT_FLOAT_EQ(world.clock->dayLength(), 2) << "back to the day length after 1 minute";
    EXPECT_FALSE(world.sky->running()) << "only the rules move the clock";
}

TEST_F(DayNightClockTest, ALengthOfZeroOrLessFallsBackToTheDefault) {
    // Zero and a negative length are tried together. One minute then moves the sky by 12 divided
    // by the default length, in hours.
    SkyScene world(/*dayTime=*/0, /*nightTime=*/-1);
    const float start = world.sky->hour();
    world.Seconds(60);
    EXPECT_FLOAT_EQ(world.clock->dayLength(), DayNightClock::kDefaultLengthMinutes);
    EXPECT_NEAR(WrapHour(world.sky->hour() - start), 12.0f / DayNightClock::kDefaultLengthMinutes,
                1e-3);
    EXPECT_FALSE(world.clock->IsInvoking("LongenDay")) << "no switch every frame";
}

TEST_F(DayNightClockTest, TheGameControllerPassesANightStartToTheSoundManager) {
    // Index 2 is the night start. The sound manager begins with its day flag set, so a day start
    // would change nothing and prove nothing.
    store().SetInt(DayNightClock::kStartKey, 2);
    Scene scene;
    scene.Load([](Scene& s) {
        auto& controller = s.CreateEntity("GameController").AddComponent<GameController>();
        controller.soundManager =
            Ref<SoundManager>(s.CreateEntity("SoundManager").AddComponent<SoundManager>());
        Entity& sky = s.CreateEntity("Sky");
        controller.todTime = Ref<SkyClock>(sky.AddComponent<SkyClock>());
        sky.AddComponent<DayNightClock>();
    });
    scene.Step(1, kFixed);
    SoundManager& sound = *GameController::SharedController()->soundManager;
    EXPECT_TRUE(sound.IsDay());
    scene.Advance(0.2f, kFixed);
    EXPECT_FALSE(sound.IsDay()) << "told 0.1 s after the start";
    // The controller is reached through a static function, so its state is reset here to keep it
    // out of the tests that follow.
    scene.Load(nullptr);
    GameController::ResetProcessState();
}

}  // namespace
}  // namespace fp::test
