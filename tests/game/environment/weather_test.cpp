/*
 * Checks the schedule of rain, snow and lightning against simulated time. The fixture gives the
 * handler two effects of each kind and a lightning strike, then steps frame by frame so that
 * strikes can be counted as they appear. Schedule fields are in minutes while the tests run to
 * absolute times in seconds, mostly 0.1 s either side of an expected change. They must be set
 * before the first step, when the handler starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/fx/LightningStrike.h"
#include "game/environment/EnvironmentalEffectsHandler.h"

namespace fp::test {
namespace {

constexpr float kFrame = 0.05f;

// Two rain and two snow effects (inactive, each with its sound), a lightning strike, and the
// handler; strikes are counted as they happen.
class WeatherTest : public ::testing::Test {
protected:
    WeatherTest() {
        // Fixed seeds make the random choices the same on each run.
        Random::Shared().Seed(5);
        Entity& storm = scene.CreateEntity("Lightning");
        lightning = &storm.AddComponent<LightningStrike>();
        lightning->SetRandomSeed(3);
        lightning->boltLife = 0.01f;  // gone by the next frame: what is left was struck in it
        Entity& e = scene.CreateEntity("Weather");
        handler = &e.AddComponent<EnvironmentalEffectsHandler>();
        for (auto* list : {&handler->rainEffects, &handler->snowEffects}) {
            for (int i = 0; i < 2; ++i) {
                Entity& effect = scene.CreateEntity("Effect", &e.transform());
                effect.AddComponent<AudioSource>();
                effect.SetActive(false);
                list->push_back(Ref<Entity>(effect));
            }
        }
        handler->canSnow = true;
    }

    static int Active(const std::vector<Ref<Entity>>& effects) {
        int count = 0;
        for (const Ref<Entity>& effect : effects) count += effect->activeSelf() ? 1 : 0;
        return count;
    }
    // Runs until `seconds` of game time, counting strikes.
    void RunTo(double seconds) {
        // The target is an absolute game time, not a duration. The small margin keeps rounding in
        // the summed frame times from adding an extra step.
        while (scene.time().time() < seconds - 1e-6) {
            scene.Step(1, kFrame);
            // Bolts live 0.01 s and a frame lasts 0.05 s, so none is counted twice, and two
            // strikes in the same frame count as two.
            strikes += static_cast<int>(lightning->bolts().size());
        }
    }

    Scene scene;
    LightningStrike* lightning = nullptr;
    EnvironmentalEffectsHandler* handler = nullptr;
    int strikes = 0;
};

// In seconds, rain runs from 60 to 150. Snow falls due at 120 and is skipped, then runs from 240
// to 330. Rain returns at 60 + 300 = 360.
TEST_F(WeatherTest, RainWithLightningAndSnowComeAndGoAndNeverOverlap) {
    handler->firstRainTime = 1;  // minutes
    handler->otherRainTime = 5;
    handler->rainDurationInMinutes = 1.5f;
    handler->firstSnowTime = 2;  // while it rains: skipped
    handler->otherSnowTime = 2;
    handler->snowDurationInMinutes = 1.5f;

    RunTo(59.9);
    EXPECT_FALSE(handler->isRaining);
    EXPECT_EQ(Active(handler->rainEffects), 0);
    RunTo(60.1);
    EXPECT_TRUE(handler->isRaining);
    EXPECT_EQ(Active(handler->rainEffects), 1) << "one of the rain effects";
    RunTo(120.1);
    // Strikes fall at 65, 70 and so on up to 120, which makes (120 - 60) / 5 = 12.
    EXPECT_EQ(strikes, 12) << "a strike every 5 s, the first 5 s in";
    EXPECT_FALSE(handler->isSnowing) << "snow due while it rains is skipped";
    EXPECT_EQ(Active(handler->snowEffects), 0);
    RunTo(150.1);
    EXPECT_FALSE(handler->isRaining);
    EXPECT_EQ(Active(handler->rainEffects), 0);
    const int stormStrikes = strikes;
    RunTo(240.1);
    EXPECT_EQ(strikes, stormStrikes) << "no lightning once the rain has gone";
    EXPECT_TRUE(handler->isSnowing) << "the next snow period is not skipped";
    EXPECT_EQ(Active(handler->snowEffects), 1);
    EXPECT_TRUE(
        handler->snowEffects[static_cast<std::size_t>(handler->snowEffectIndex)]->activeSelf());
    RunTo(330.1);
    EXPECT_FALSE(handler->isSnowing);
    EXPECT_EQ(Active(handler->snowEffects), 0);
    RunTo(360.1);
    EXPECT_TRUE(handler->isRaining) << "rain returns after its period";
}

// Rains begin at 60 and 120 s and last 90 s, so they overlap from 120. The first ends at 150 and
// takes the second with it, although the second alone would last until 210.
TEST_F(WeatherTest, TheFirstRainToEndEndsAnOverlappingRainAndAllItsLightning) {
    handler->canSnow = false;
    handler->firstRainTime = 1;
    handler->otherRainTime = 1;
    handler->rainDurationInMinutes = 1.5f;  // longer than the period

    RunTo(120.1);
    EXPECT_TRUE(handler->isRaining);
    const int before = strikes;
    // Each series strikes at 125, 130, 135, 140 and 145 s, so two series give ten.
    RunTo(145.1);
    EXPECT_EQ(strikes - before, 10) << "two lightning series";
    RunTo(150.1);
    EXPECT_FALSE(handler->isRaining);
    EXPECT_EQ(Active(handler->rainEffects), 0);
    const int ended = strikes;
    // Stops just before the third rain, due at 180 s, which would start new lightning.
    RunTo(179.9);
    EXPECT_EQ(strikes, ended);
}

// The handler gets no effects and no lightning, yet its flags must still follow the schedule: rain
// from 30 to 60 s and snow from 90 to 120 s, read at 40, 100 and 130 s.
TEST(WeatherContentTest, MissingEffectsAndLightningAreSkipped) {
    Scene scene;
    auto& handler = scene.CreateEntity("Weather").AddComponent<EnvironmentalEffectsHandler>();
    handler.canSnow = true;
    handler.firstRainTime = 0.5f;
    handler.rainDurationInMinutes = 0.5f;
    handler.firstSnowTime = 1.5f;
    handler.snowDurationInMinutes = 0.5f;
    scene.Advance(40, kFrame);
    EXPECT_TRUE(handler.isRaining);
    scene.Advance(60, kFrame);
    EXPECT_FALSE(handler.isRaining);
    EXPECT_TRUE(handler.isSnowing);
    scene.Advance(30, kFrame);
    EXPECT_FALSE(handler.isSnowing);
}

TEST_F(WeatherTest, VolumeReachesEveryEffectSoundAndTheThunder) {
    // One step lets the components start before the volume is set. The effects were created
    // inactive, so the volume must also reach sounds that are not playing.
    scene.Step(1, kFrame);
    handler->HandleAdjustVolume(0.35f);
    for (auto* list : {&handler->rainEffects, &handler->snowEffects}) {
        for (const Ref<Entity>& effect : *list) {
            EXPECT_FLOAT_EQ(effect->GetComponent<AudioSource>()->volume(), 0.35f);
        }
    }
    EXPECT_FLOAT_EQ(lightning->thunderSource()->volume(), 0.35f);
}

}  // namespace
}  // namespace fp::test
