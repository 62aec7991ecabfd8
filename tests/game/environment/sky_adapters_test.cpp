/*
 * Checks the components that tie sounds, lights, particles and renderers to the sky's hour or
 * weather. The fixture holds a stopped sky clock, so conditions change just when a test sets them.
 * One parameterised test runs the same fade over six adapters, seeing each through two closures,
 * one for its value and one for whether it is on. Further tests cover night conditions, a zero
 * fade time, hour curves, renderers that switch without fading, and a scene that has no sky.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sky/SkyClock.h"
#include "game/environment/AudioAdapters.h"
#include "game/environment/LightAdapters.h"
#include "game/environment/ParticleAdapters.h"
#include "game/environment/RenderAdapters.h"

namespace fp::test {
namespace {

constexpr float kFrame = 0.02f;
constexpr float kNoon = 12, kMidnight = 0;

class SkyAdaptersTest : public ::testing::Test {
protected:
    SkyAdaptersTest() {
        sky = &scene.CreateEntity("Sky").AddComponent<SkyClock>();
        // A running clock would move the hour while a fade is being timed, so it is stopped and
        // the hour is set by hand.
        sky->SetRunning(false);
        sky->SetHour(kNoon);
    }
    void Seconds(float seconds) { scene.Advance(seconds, kFrame); }

    Scene scene;
    SkyClock* sky = nullptr;
};

// What a fading adapter drives, seen from outside: its value and whether it is switched on.
struct Driven {
    // Both closures refer to the component by reference, so a Driven may be called only while its
    // entity exists.
    std::function<float()> value;
    std::function<bool()> on;
};

// Describes one adapter to the shared fade test: how to build it, the value it should reach and
// how to end its condition. The expected values are fractions of full, so they hold for sound,
// light and particles alike.
struct FadeCase {
    std::string name;
    float full;  // the component's own value at start
    // Adds the component and its adapter (fade 1 s) for a condition that holds at noon.
    std::function<Driven(Entity&)> make;
    // Turns the condition off (true) or on again (false).
    std::function<void(SkyClock&, bool)> turnOff;
};

void ByHour(SkyClock& sky, bool off) {
    sky.SetHour(off ? kMidnight : kNoon);
}
// Leaves the hour alone, so a weather adapter is judged by the weather and nothing else.
void ByWeather(SkyClock& sky, bool off) {
    sky.SetWeather(off ? WeatherType::kClear : WeatherType::kStorm);
}

// Play on start is turned off so that a playing source can only have been started by the adapter,
// and looping keeps the one-second tone from ending mid-test. The volume is set before the adapter
// is added because the adapter takes it as its full value. Being on means both enabled and
// playing.
template <typename Adapter>
Driven Sound(Entity& e) {
    auto& source = e.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Tone(220, 1));
    source.SetLoop(true);
    source.SetPlayOnStart(false);
    source.SetVolume(0.8f);
    e.AddComponent<Adapter>().fadeTime = 1;
    return {[&source] { return source.volume(); },
            [&source] { return source.enabled() && source.isPlaying(); }};
}

template <typename Adapter>
Driven Lamp(Entity& e) {
    auto& light = e.AddComponent<Light>();
    light.intensity = 0.8f;
    e.AddComponent<Adapter>().fadeTime = 1;
    return {[&light] { return light.intensity; }, [&light] { return light.enabled(); }};
}

// The emission rate plays the part of the volume here, and on means that the system is playing,
// not that the component is enabled.
template <typename Adapter>
Driven Emitter(Entity& e) {
    auto& particles = e.AddComponent<ParticleSystem>();
    particles.emissionRate = 0.8f;
    e.AddComponent<Adapter>().fadeTime = 1;
    return {[&particles] { return particles.emissionRate; },
            [&particles] { return particles.isPlaying(); }};
}

class FadeTest : public SkyAdaptersTest, public ::testing::WithParamInterface<FadeCase> {
protected:
    // The weather cases never set which weather their adapter waits for, so its default has to
    // match this storm. The hour cases are not affected by it.
    FadeTest() { sky->SetWeather(WeatherType::kStorm); }
};

TEST_P(FadeTest, FadesInFromZeroWhileTheConditionHoldsAndOutWhenItStops) {
    const FadeCase& c = GetParam();
    Driven driven = c.make(scene.CreateEntity(c.name));
    // With a full value of 0.8 and a fade of 1 s, one step gives 0.8 * 0.02 = 0.016. Another 0.48
    // s makes half a second and 0.4, and one more second runs past the end, where the value must
    // stop at 0.8.
    scene.Step(1, kFrame);
    EXPECT_NEAR(driven.value(), c.full * kFrame, 1e-4) << "fades in even though it holds at start";
    EXPECT_TRUE(driven.on());
    Seconds(0.48f);
    EXPECT_NEAR(driven.value(), c.full * 0.5f, 1e-3);
    Seconds(1);
    EXPECT_NEAR(driven.value(), c.full, 1e-5);

    c.turnOff(*sky, true);
    Seconds(0.5f);
    EXPECT_NEAR(driven.value(), c.full * 0.5f, 1e-3);
    // After 0.98 s of fading out, about 0.016 is left, so the component must still be on. The next
    // 0.04 s passes the end, and the value must be held at exactly 0 instead of going below it.
    Seconds(0.48f);
    EXPECT_GT(driven.value(), 0);
    EXPECT_TRUE(driven.on()) << "on until it reaches 0";
    Seconds(0.04f);
    EXPECT_EQ(driven.value(), 0);

    c.turnOff(*sky, false);
    scene.Step(1, kFrame);
    EXPECT_GT(driven.value(), 0);
    EXPECT_TRUE(driven.on()) << "back on, and a sound source plays again";
}

// The last argument turns each case's name into its test name, so the names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Family, FadeTest,
    ::testing::Values(FadeCase{"AudioAtDay", 0.8f, Sound<AudioAtDay>, ByHour},
                      FadeCase{"AudioAtWeather", 0.8f, Sound<AudioAtWeather>, ByWeather},
                      FadeCase{"LightAtDay", 0.8f, Lamp<LightAtDay>, ByHour},
                      FadeCase{"LightAtWeather", 0.8f, Lamp<LightAtWeather>, ByWeather},
                      FadeCase{"ParticleAtDay", 0.8f, Emitter<ParticleAtDay>, ByHour},
                      FadeCase{"ParticleAtWeather", 0.8f, Emitter<ParticleAtWeather>, ByWeather}),
    [](const auto& info) { return info.param.name; });

TEST_F(SkyAdaptersTest, SoundAndLightThatWaitForTheNightAreOffByDayAndComeOnAtDusk) {
    Entity& crickets = scene.CreateEntity("Crickets");
    Driven sound = Sound<AudioAtNight>(crickets);
    Entity& lamp = scene.CreateEntity("Lamp");
    Driven light = Lamp<LightAtNight>(lamp);
    Seconds(1);
    EXPECT_FALSE(sound.on());
    EXPECT_FALSE(light.on());
    sky->SetHour(20);
    // Slightly longer than the one-second fade, so both have reached full. That full value is the
    // 0.8 set before the start, kept through the hours of being off.
    Seconds(1.01f);
    EXPECT_TRUE(sound.on()) << "switched on and playing, not just enabled";
    EXPECT_NEAR(sound.value(), 0.8f, 1e-5);
    EXPECT_NEAR(light.value(), 0.8f, 1e-5);
}

TEST_F(SkyAdaptersTest, AParticleAdapterJumpsToItsFullRateAtStartThenFadesInFromNearZero) {
    Entity& e = scene.CreateEntity("Fireflies");
    auto& particles = e.AddComponent<ParticleSystem>();
    particles.emissionRate = 40;
    auto& adapter = e.AddComponent<ParticleAtDay>();
    adapter.fadeTime = 2;
    scene.Step(1, kFrame);
    EXPECT_FLOAT_EQ(adapter.particleEmission, 40);
    // The full rate of 40 is remembered, but the rate itself restarts from 0: one step of a 2 s
    // fade gives 40 * 0.02 / 2 = 0.4.
    EXPECT_NEAR(particles.emissionRate, 40 * kFrame / 2, 1e-4);
}

// A fade speed found by dividing by the fade time would have no finite value here, so zero has to
// mean a full change within one step, both up and down.
TEST_F(SkyAdaptersTest, AFadeTimeOfZeroJumpsToTheTarget) {
    Entity& e = scene.CreateEntity("Lamp");
    auto& light = e.AddComponent<Light>();
    light.intensity = 2;
    e.AddComponent<LightAtDay>().fadeTime = 0;
    scene.Step(1, kFrame);
    EXPECT_FLOAT_EQ(light.intensity, 2);
    sky->SetHour(kMidnight);
    scene.Step(1, kFrame);
    EXPECT_FLOAT_EQ(light.intensity, 0);
    EXPECT_FALSE(light.enabled());
}

TEST_F(SkyAdaptersTest, HourAdaptersReadTheirCurveAndSwitchOffAtZero) {
    Entity& e = scene.CreateEntity("Birds");
    auto& source = e.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Tone(440, 1));
    source.SetLoop(true);
    source.SetPlayOnStart(false);
    e.AddComponent<AudioAtTime>();  // the default curve: 0 at midnight, 1 at noon
    Entity& l = scene.CreateEntity("Glow");
    auto& light = l.AddComponent<Light>();
    // A straight fall: tangents of the line's slope.
    constexpr float kSlope = -2.0f / 24;
    // The curve falls from 2 at hour 0 to 0 at hour 24, so hour 6 gives 1.5 and hour 18 gives 0.5.
    // With flat tangents a cubic would ease at the ends and give about 1.69 at hour 6.
    l.AddComponent<LightAtTime>().Intensity = HourCurve({{0, 2, 0, kSlope}, {24, 0, kSlope, 0}});
    struct Case {
        float hour, volume, intensity;
    };
    // Midnight comes last, when the sound is already playing, so the adapter has to switch it off
    // and not merely leave it off.
    for (const Case& c :
         {Case{12, 1, 1}, Case{6, 0.5f, 1.5f}, Case{18, 0.5f, 0.5f}, Case{0, 0, 2}}) {
        sky->SetHour(c.hour);
        scene.Step(1, kFrame);
        EXPECT_NEAR(source.volume(), c.volume, 1e-5) << c.hour;
        EXPECT_EQ(source.enabled() && source.isPlaying(), c.volume > 0) << c.hour;
        EXPECT_NEAR(light.intensity, c.intensity, 1e-5) << c.hour;
    }
}

TEST_F(SkyAdaptersTest, RenderersShowOnlyUnderTheirCondition) {
    // Adds a renderer first and then lets the passed function attach the adapter, so the adapter
    // finds a renderer on its entity.
    auto renderer = [&](auto adapter) -> Renderer& {
        Entity& e = scene.CreateEntity("Shape");
        Renderer& r = e.AddComponent<MeshRenderer>();
        adapter(e);
        return r;
    };
    Renderer& sun = renderer([](Entity& e) { e.AddComponent<RenderAtDay>(); });
    Renderer& stars = renderer([](Entity& e) { e.AddComponent<RenderAtNight>(); });
    Renderer& clouds =
        renderer([](Entity& e) { e.AddComponent<RenderAtWeather>().type = WeatherType::kFog; });
    struct Case {
        float hour;
        WeatherType weather;
        bool sun, stars, clouds;
    };
    // Fog is tried by night and by day, and night with and without fog, which shows that hour and
    // weather are judged independently. One step is enough because renderers do not fade.
    for (const Case& c : {Case{12, WeatherType::kClear, true, false, false},
                          Case{23, WeatherType::kClear, false, true, false},
                          Case{23, WeatherType::kFog, false, true, true},
                          Case{7, WeatherType::kFog, true, false, true}}) {
        sky->SetHour(c.hour);
        sky->SetWeather(c.weather);
        scene.Step(1, kFrame);
        EXPECT_EQ(sun.enabled(), c.sun) << c.hour;
        EXPECT_EQ(stars.enabled(), c.stars) << c.hour;
        EXPECT_EQ(clouds.enabled(), c.clouds) << c.hour;
    }
}

TEST_F(SkyAdaptersTest, WithoutASkyAnAdapterLeavesItsComponentAlone) {
    // A separate scene is needed because the fixture's own has a sky. That sky still exists during
    // the test, so the adapter must not pick up one from another scene.
    Scene bare;
    Entity& e = bare.CreateEntity("Lamp");
    auto& light = e.AddComponent<Light>();
    light.intensity = 0.6f;
    e.AddComponent<LightAtNight>();
    bare.Step(10, kFrame);
    EXPECT_TRUE(light.enabled());
    EXPECT_FLOAT_EQ(light.intensity, 0.6f);
}

}  // namespace
}  // namespace fp::test
