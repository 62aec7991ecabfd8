/*
 * Checks playback timing, gain, mixing and the enable rules of audio sources, mostly without a
 * sound device. The fixture joins a scene, a listener and an audio system to a loopback backend
 * that keeps the mixed samples in memory. Tests create sources through MakeSource, move time with
 * Step or Advance, and compare the source's state, the system's EffectiveGain or the peak of the
 * output. The gain can be read without stepping, while the mix needs frames to be rendered first.
 * The last test uses the OpenAL backend or its fallback instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/LoopbackBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace fp {
namespace {

constexpr int kRate = 48000;

// Takes absolute values, so negative swings count as well; an empty buffer gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        scene.CreateEntity("Ears").AddComponent<AudioListener>();
        auto backend = std::make_unique<LoopbackBackend>(kRate);
        loopback = backend.get();
        scene.EnsureSystem<AudioSystem>().SetBackend(std::move(backend));
    }

    // The entity owns the source and stays in the scene after the caller is done with it, so a
    // test that makes several must stop the earlier ones if it measures the mix. Play-on-start is
    // off so that a source sounds only when told to; a null clip is accepted for sources that play
    // only one-shots.
    AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip, Vector3 position = {}) {
        Entity& e = scene.CreateEntity("Source");
        e.transform().SetPosition(position);
        auto& source = e.AddComponent<AudioSource>();
        source.SetPlayOnStart(false);
        source.SetClip(std::move(clip));
        return source;
    }
    AudioSystem& audio() { return *scene.GetSystem<AudioSystem>(); }

    Scene scene;
    LoopbackBackend* loopback = nullptr;
    // 480 Hz at 48 kHz: whole cycles of 100 samples, peaks land on samples.
    std::shared_ptr<AudioClip> tone = AudioClip::Tone(480, 1.0f, kRate);
};

TEST_F(AudioTest, OnlyANonLoopingSourceStopsWhenItsClipEnds) {
    struct Case {
        bool loop;
        bool playingAfterEnd;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.loop ? "looping" : "once");
        AudioSource& source = MakeSource(AudioClip::Silence(0.5f, kRate));
        source.SetLoop(c.loop);
        source.Play();
        scene.Advance(0.4f);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), 0.4f, 0.02f);
        // The total is now 0.6 seconds against a 0.5-second clip, which puts the looping source at
        // 0.6 - 0.5 = 0.1.
        scene.Advance(0.2f);
        EXPECT_EQ(source.isPlaying(), c.playingAfterEnd);
        // A looping source wraps to the start; an ended one rewinds.
        EXPECT_NEAR(source.time(), c.loop ? 0.1f : 0.0f, 0.02f);
    }
}

TEST_F(AudioTest, PlaybackFollowsRealTimeWhileTheGameIsPaused) {
    AudioSource& source = MakeSource(AudioClip::Silence(0.5f, kRate));
    source.Play();
    // With a time scale of 0 the game clock stands still. A source tied to it would still be at
    // the start of its clip, so reaching the end shows that real time drives playback.
    scene.time().SetTimeScale(0);
    scene.Advance(0.6f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, StopAndPauseControlTheMainVoice) {
    AudioSource& source = MakeSource(tone);
    source.Play();
    scene.Advance(0.3f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Time spent paused must not count: the position read below is 0.3, where a clock that ran on
    // would show 0.6.
    scene.Advance(0.3f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 0.02f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

// Mute and volume are kept apart: muting brings the effective gain to 0 but leaves the stored
// volume alone, and a volume set while muted takes effect on unmuting.
TEST_F(AudioTest, VolumeAndMuteApplyWithoutChangingEachOther) {
    AudioSource& source = MakeSource(tone);
    source.SetVolume(0.7f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(source.volume(), 0.7f);
    EXPECT_FLOAT_EQ(audio().EffectiveGain(source), 0.0f);
    source.SetVolume(0.4f);
    EXPECT_TRUE(source.mute());
    source.SetMute(false);
    EXPECT_FLOAT_EQ(audio().EffectiveGain(source), 0.4f);

    source.SetMute(true);
    source.Play();
    scene.Step(3);
    EXPECT_TRUE(source.isPlaying()) << "a muted source keeps playing silently";
    EXPECT_EQ(Peak(loopback->samples()), 0.0f);
}

TEST_F(AudioTest, MixScalesWithSourceAndMasterVolume) {
    struct Case {
        float volume;
        float master;
        float peak;
    };
    // The two volumes multiply, as the last row shows: 0.5 * 0.5 = 0.25.
    for (const Case& c :
         {Case{1, 1, 1}, Case{0.5f, 1, 0.5f}, Case{1, 0.5f, 0.5f}, Case{0.5f, 0.5f, 0.25f}}) {
        SCOPED_TRACE(testing::Message() << c.volume << " x " << c.master);
        AudioSource& source = MakeSource(tone);
        source.SetVolume(c.volume);
        audio().SetMasterVolume(c.master);
        // Drops what earlier rows rendered; otherwise the peak of 1 from the first row would hide
        // the quieter ones. The Stop at the end of the loop likewise keeps older sources out of
        // the next mix.
        loopback->Clear();
        source.Play();
        scene.Step(6);
        ASSERT_GE(loopback->samples().size(), 4000u);  // six frames at 48 kHz
        EXPECT_NEAR(Peak(loopback->samples()), c.peak, 1e-3f);
        source.Stop();
    }
}

TEST_F(AudioTest, MixedOutputFollowsTheClip) {
    AudioSource& source = MakeSource(tone);
    source.Play();
    scene.Step(1, 0.01f);  // 480 output samples
    const std::vector<float>& out = loopback->samples();
    ASSERT_EQ(out.size(), 480u);
    // Clip and output share one rate, so output sample i is clip sample i. The first four indexes
    // are the quarter points of a 100-sample cycle, and 333 lies within a later cycle.
    for (int i : {0, 25, 50, 75, 333})
        EXPECT_NEAR(out[static_cast<std::size_t>(i)], tone->samples()[static_cast<std::size_t>(i)],
                    1e-4f)
            << i;
}

TEST_F(AudioTest, WithoutAListenerNothingIsHeardButPlaybackGoesOn) {
    // A scene of its own, because the fixture's already has a listener. Play is not called here:
    // the source is left with its default setting and starts by itself.
    Scene quiet;
    auto backend = std::make_unique<LoopbackBackend>(kRate);
    LoopbackBackend* out = backend.get();
    quiet.EnsureSystem<AudioSystem>().SetBackend(std::move(backend));
    auto& source = quiet.CreateEntity("Source").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Tone(480, 0.2f, kRate));
    quiet.Advance(0.1f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Peak(out->samples()), 0.0f);
}

TEST_F(AudioTest, LinearRolloffBetweenMinAndMaxDistance) {
    struct Case {
        float distance;
        float blend;
        float gain;
    };
    // Full gain up to the near distance, zero from the far one, and a straight line between: at 6
    // it is (10 - 6) / (10 - 2) = 0.5. The blend mixes that with the unspatial gain of 1, so 0.5
    // gives 0.5 * 1 + 0.5 * 0.5 = 0.75, and 0 ignores distance.
    for (const Case& c : {Case{1, 1, 1}, Case{2, 1, 1}, Case{6, 1, 0.5f}, Case{10, 1, 0},
                          Case{20, 1, 0}, Case{6, 0, 1}, Case{6, 0.5f, 0.75f}}) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " blend " << c.blend);
        AudioSource& source = MakeSource(tone, {0, 0, c.distance});
        source.SetRolloffMode(AudioRolloff::kLinear);
        source.SetDistances(2, 10);
        source.SetSpatialBlend(c.blend);
        EXPECT_NEAR(audio().EffectiveGain(source), c.gain, 1e-5f);
    }
}

TEST_F(AudioTest, RolloffIsMeasuredFromTheListener) {
    scene.Find("Ears")->transform().SetPosition({100, 0, 0});
    // Six units from the listener gives 0.5 as in the table above. Measured from the origin, 106
    // would be out of range and silent.
    AudioSource& source = MakeSource(tone, {106, 0, 0});
    source.SetRolloffMode(AudioRolloff::kLinear);
    source.SetDistances(2, 10);
    source.SetSpatialBlend(1);
    EXPECT_NEAR(audio().EffectiveGain(source), 0.5f, 1e-5f);
}

TEST_F(AudioTest, OneShotsOverlapWithoutChangingTheClip) {
    auto shot = AudioClip::Tone(480, 0.3f, kRate, 0.25f);
    AudioSource& source = MakeSource(nullptr);
    source.PlayOneShot(shot);
    // Both voices start in the same frame and so run in phase, which makes their peaks add up
    // exactly: 0.25 + 0.25 = 0.5.
    source.PlayOneShot(shot);
    EXPECT_EQ(source.clip(), nullptr);
    EXPECT_TRUE(source.isPlaying()) << "one-shots count as playing";
    scene.Step(3);
    EXPECT_NEAR(Peak(loopback->samples()), 0.5f, 1e-3f) << "two voices sum";
    scene.Advance(0.3f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, OneShotDoesNotInterruptTheMainVoice) {
    AudioSource& source = MakeSource(tone);
    source.Play();
    scene.Advance(0.2f);
    // The one-shot lasts 0.1 seconds and is over before the check, so neither its start nor its
    // end may move the main voice's clock from 0.4.
    source.PlayOneShot(AudioClip::Tone(480, 0.1f, kRate), 0.5f);
    scene.Advance(0.2f);
    EXPECT_EQ(source.clip(), tone);
    EXPECT_NEAR(source.time(), 0.4f, 0.02f);
}

TEST_F(AudioTest, TheMixIsClampedToFullScale) {
    AudioSource& source = MakeSource(nullptr);
    // Four full-scale tones in phase would sum to 4.
    for (int i = 0; i < 4; ++i) source.PlayOneShot(tone);
    scene.Step(3);
    EXPECT_FLOAT_EQ(Peak(loopback->samples()), 1.0f);
}

TEST_F(AudioTest, PlayOnStartPlaysOnStartAndOnEveryLaterEnable) {
    struct Case {
        bool playOnStart;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.playOnStart);
        AudioSource& source = MakeSource(tone);
        source.SetLoop(true);
        source.SetPlayOnStart(c.playOnStart);
        // Setting the flag does not start anything by itself; the source begins with the first
        // step.
        EXPECT_FALSE(source.isPlaying());
        scene.Step(1);
        EXPECT_EQ(source.isPlaying(), c.playOnStart);
        source.SetEnabled(false);
        EXPECT_FALSE(source.isPlaying()) << "disabling stops";
        // No step follows, so enabling must start the sound at once, unlike the first start.
        source.SetEnabled(true);
        EXPECT_EQ(source.isPlaying(), c.playOnStart);
    }
}

TEST_F(AudioTest, ADisabledSourceIgnoresPlay) {
    AudioSource& source = MakeSource(tone);
    // The source itself stays enabled; switching off its entity is enough to make both kinds of
    // play do nothing.
    source.entity().SetActive(false);
    source.Play();
    source.PlayOneShot(tone);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ChangingTheClipStopsTheMainVoice) {
    AudioSource& source = MakeSource(tone);
    source.Play();
    // The new clip is not started either; it takes another Play.
    source.SetClip(AudioClip::Silence(1, kRate));
    EXPECT_FALSE(source.isPlaying());
}

TEST(OpenAlBackendTest, OpensTheSilentDeviceOrFallsBackToNull) {
    // OpenAL Soft reads this variable when it picks an output driver, so it has to be set before
    // the backend opens. Its null driver plays to no device, which lets the test run on machines
    // without sound.
    setenv("ALSOFT_DRIVERS", "null", 1);
    LogCapture log;
    std::unique_ptr<AudioBackend> backend = OpenAlBackend::OpenOrNull();
    ASSERT_NE(backend, nullptr);
    EXPECT_GT(backend->sampleRate(), 0);
    // Either outcome passes, but a fallback has to leave its reason in the log, which is why the
    // capture starts before the backend is opened.
    if (std::string(backend->name()) == "null") {
        EXPECT_TRUE(log.Contains("sound is off")) << "a fallback says why";
    }
    // Reads the name while this pointer still owns the backend; the move below leaves it empty.
    RecordProperty("backend", backend->name());

    Scene scene;
    scene.CreateEntity("Ears").AddComponent<AudioListener>();
    scene.EnsureSystem<AudioSystem>().SetBackend(std::move(backend));
    auto& source = scene.CreateEntity("Source").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Tone(440, 0.5f));
    // At 0.3 the half-second tone is still playing and at 0.6 it has ended, with either backend.
    scene.Advance(0.3f);
    EXPECT_TRUE(source.isPlaying());
    scene.Advance(0.3f);
    EXPECT_FALSE(source.isPlaying()) << "timing does not depend on the device";
}

}  // namespace
}  // namespace fp
