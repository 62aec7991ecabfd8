/*
 * Runs the island's sky from afternoon through dusk and night into the first rain, and checks that
 * sounds, light, fog and lightning follow. The fixture chooses the start through a preference and
 * adds the ambient clips before the world loads. The single test then moves along one timeline, so
 * each Advance sets the hour for all checks after it, and changing one shifts the rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/World.h"
#include "content/sky/SkyAndWeather.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fx/LightningStrike.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/SkyClock.h"
#include "game/environment/DayNightClock.h"
#include "game/environment/EnvironmentalEffectsHandler.h"
#include "game/gameflow/GameController.h"

namespace fp::content {
namespace {

// Thirty steps to a second, so the 60-second advance takes 1800 frames. The thunder check also
// takes its tolerance from this.
constexpr float kFrame = 1.0f / 30;

// The island at the afternoon start (15.5 h): dusk comes about 40 s in, the first rain at 90 s.
class SkyWorldTest : public ::testing::Test {
protected:
    SkyWorldTest() {
        // Must be stored before the load; the same 1 is passed to StartFor below to look up the
        // expected light brightness.
        Preferences::Shared().SetInt(DayNightClock::kStartKey, 1);
        RegisterResources(scene);
        for (const char* name : {"AmbientWind", "AmbientWater", "AmbientBirds", "AmbientCrickets",
                                 "AmbientRain", "Thunder"}) {
            // One plain tone serves for every name, since the test asks only whether a source
            // plays, not what is heard.
            scene.resources().Add<AudioClip>(name, AudioClip::Tone(300, 0.5f));
        }
        scene.Load(BuildWorld);
        scene.Step(1, kFrame);
        sky = SkyClock::Main(scene);
        weather = scene.FindObjectOfType<EnvironmentalEffectsHandler>();
    }
    ~SkyWorldTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }

    // Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value.
    AudioSource& Source(const char* entity) {
        Entity* e = Find(entity);
        EXPECT_NE(e, nullptr) << entity;
        return *e->GetComponent<AudioSource>();
    }
    Entity* Find(const std::string& name) { return scene.Find(name); }
    // Both are needed: a source counts as heard only while it is switched on and playing.
    static bool Sounding(const AudioSource& s) { return s.enabled() && s.isPlaying(); }

    Scene scene;
    SkyClock* sky = nullptr;
    EnvironmentalEffectsHandler* weather = nullptr;
};

TEST_F(SkyWorldTest, AfternoonTurnsToNightWithItsSoundsLightAndFogThenRainBringsLightning) {
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(weather, nullptr);
    EXPECT_NEAR(sky->hour(), 15.5f, 0.05f);
    EXPECT_TRUE(sky->IsDay());
    const Color dayFog = RenderSettings::Of(scene).fogColor;
    AudioSource& birds = Source("Birds");
    AudioSource& crickets = Source("Crickets");
    Light* playerLight = Find("PlayerLight")->GetComponent<Light>();
    scene.Advance(2, kFrame);
    EXPECT_TRUE(Sounding(birds));
    EXPECT_FALSE(Sounding(crickets));
    EXPECT_FALSE(playerLight->enabled());

    // This reaches about 62 s, well past dusk, so birds and crickets must have changed places.
    scene.Advance(60, kFrame);
    EXPECT_TRUE(sky->IsNight()) << sky->hour();
    EXPECT_FALSE(Sounding(birds));
    EXPECT_TRUE(Sounding(crickets));
    EXPECT_TRUE(playerLight->enabled());
    EXPECT_NEAR(playerLight->intensity, DayNightClock::StartFor(1).brightness, 1e-4);
    const Color nightFog = RenderSettings::Of(scene).fogColor;
    // Brightness is compared as the sum of the three channels, and night must be below half of
    // day.
    EXPECT_LT(nightFog.r + nightFog.g + nightFog.b, 0.5f * (dayFog.r + dayFog.g + dayFog.b));

    // 2 + 60 + 29 makes 91 s, one second into the rain.
    scene.Advance(29, kFrame);  // the first rain, 90 s in
    EXPECT_TRUE(weather->isRaining);
    EXPECT_EQ(sky->weather(), WeatherType::kStorm);
    LightningStrike* lightning = weather->thunderAndLightening.Get();
    ASSERT_NE(lightning, nullptr);
    AudioSource* thunder = lightning->thunderSource();
    ASSERT_NE(thunder, nullptr);
    const float fogEndDry = RenderSettings::Of(scene).fogEnd;

    // The first strike comes 5 s after the rain; its thunder follows once sound has come.
    int framesToStrike = 0;
    // The limit of 300 frames is ten seconds, so a storm without lightning fails the check below
    // instead of looping forever.
    while (lightning->bolts().empty() && framesToStrike < 300) {
        scene.Step(1, kFrame);
        ++framesToStrike;
    }
    ASSERT_FALSE(lightning->bolts().empty()) << "lightning within the rain's first seconds";
    EXPECT_FALSE(thunder->isPlaying()) << "thunder is not heard with the flash";
    EXPECT_EQ(lightning->pendingThunders(), 1);
    // The bolt's last point is where it strikes. It is read on the frame the bolt appears,
    // together with the listener's position.
    const Vector3 ground = lightning->bolts().front().points.back();
    const Vector3 ears = scene.FindObjectOfType<AudioListener>()->transform().position();
    // The lag is distance over speed: a strike 600 units away at a speed of 300 would be heard
    // after 2 s.
    const float expected = Vector3::Distance(ground, ears) / lightning->speedOfSound;
    EXPECT_GT(expected, 0.1f) << "the storm strikes far enough off for the lag to be heard";
    float waited = 0;
    while (lightning->pendingThunders() > 0 && waited < 10) {
        scene.Step(1, kFrame);
        waited += kFrame;
    }
    // The wait is capped by maxThunderDelay, and it is counted in whole frames, hence the two
    // frames of tolerance.
    EXPECT_NEAR(waited, std::min(expected, lightning->maxThunderDelay), 2 * kFrame);
    EXPECT_TRUE(thunder->isPlaying());
    scene.Advance(12, kFrame);
    EXPECT_LT(RenderSettings::Of(scene).fogEnd, fogEndDry) << "the fog closes in as it rains";
}

}  // namespace
}  // namespace fp::content
