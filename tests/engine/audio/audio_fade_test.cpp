/*
 * Checks the loudness over time of a source that fades, mutes or changes clip, by rendering into
 * memory and reading the samples back. The fixture builds a scene with a listener, a loopback
 * backend and one looping full-scale tone. Tests act on the source, then call FramePeaks to step
 * the scene and get one peak per 10 ms frame, which stands for the gain in that frame. The last
 * two tests look at the raw samples across a loop seam and at the event raised when a clip starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/LoopbackBackend.h"
#include "engine/core/Scene.h"

namespace fp {
namespace {

constexpr int kRate = 48000;
// At 48 kHz a frame is 480 samples, or 4.8 cycles of the 480 Hz tone, so each frame holds full
// swings of the wave and its peak follows the gain.
constexpr float kFrame = 0.01f;

// The range is half open and is cut at the end of the buffer; an empty range gives 0.
float PeakOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

class AudioFadeTest : public ::testing::Test {
protected:
    AudioFadeTest() {
        scene.CreateEntity("Ears").AddComponent<AudioListener>();
        auto backend = std::make_unique<LoopbackBackend>(kRate);
        // Taken before the move, because the audio system owns the backend afterwards. The pointer
        // is good for as long as the system keeps this backend.
        loopback = backend.get();
        scene.EnsureSystem<AudioSystem>().SetBackend(std::move(backend));
        Entity& e = scene.CreateEntity("Source");
        source = &e.AddComponent<AudioSource>();
        // Has to be off before the first step, which is when a source would start by itself. That
        // step then runs without sound and its samples are thrown away.
        source->SetPlayOnStart(false);
        source->SetLoop(true);
        source->SetClip(tone);
        scene.Step(1, kFrame);
        loopback->Clear();
    }
    // Peak of each 10 ms frame over `frames` frames.
    std::vector<float> FramePeaks(int frames) {
        loopback->Clear();
        std::vector<float> peaks;
        for (int f = 0; f < frames; ++f) {
            // Samples pile up as the scene steps, so the size before the step marks where this
            // frame begins.
            const std::size_t before = loopback->samples().size();
            scene.Step(1, kFrame);
            peaks.push_back(PeakOf(loopback->samples(), before, loopback->samples().size()));
        }
        return peaks;
    }

    Scene scene;
    LoopbackBackend* loopback = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> tone = AudioClip::Tone(480, 1.0f, kRate);
};

TEST_F(AudioFadeTest, WithAFadeTimeTheSourceRampsInAndItsStopRampsOut) {
    source->SetFadeTime(0.1f);
    source->Play();
    // A fade of 0.1 seconds spans ten frames, so the gain rises by about 0.1 per frame: near 0.1
    // at the end of frame 0, near 0.5 at the end of frame 4, and full by frame 12.
    std::vector<float> in = FramePeaks(15);
    EXPECT_LT(in[0], 0.15f);
    EXPECT_LT(in[4], 0.6f);
    EXPECT_GT(in[12], 0.95f);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_GE(in[i], in[i - 1]) << i;

    source->Stop();
    EXPECT_FALSE(source->isPlaying()) << "stopped at once for whoever asks";
    // Going down, a frame's peak lies near its start: frame 0 falls from 1 to 0.9, frame 7 from
    // 0.3 to 0.2.
    std::vector<float> out = FramePeaks(15);
    EXPECT_GT(out[0], 0.85f) << "still heard, fading";
    EXPECT_LT(out[7], 0.35f);
    EXPECT_EQ(out[12], 0.0f) << "gone after the fade time";
}

TEST_F(AudioFadeTest, AMuteFadesOutAndBackInWithoutTouchingTheVolume) {
    source->SetFadeTime(0.1f);
    source->Play();
    // Lets the fade-in finish, so that the mute starts from full gain.
    FramePeaks(15);
    source->SetMute(true);
    std::vector<float> muting = FramePeaks(15);
    EXPECT_GT(muting[0], 0.85f);
    EXPECT_LT(muting[6], 0.5f);
    EXPECT_EQ(muting[12], 0.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetMute(false);
    std::vector<float> back = FramePeaks(15);
    EXPECT_LT(back[0], 0.15f);
    EXPECT_GT(back[12], 0.95f);

    // A source muted just before it starts is silent from its first sample.
    source->Stop();
    // Lets the stopped voice die away first, so that sound found below could only come from the
    // new start.
    FramePeaks(15);
    source->SetMute(true);
    source->Play();
    for (float peak : FramePeaks(15)) EXPECT_EQ(peak, 0.0f);
}

TEST_F(AudioFadeTest, WithoutAFadeTimeStartAndStopJump) {
    source->Play();
    EXPECT_GT(FramePeaks(1)[0], 0.95f);
    source->SetMute(true);
    EXPECT_EQ(FramePeaks(1)[0], 0.0f);
    source->SetMute(false);
    EXPECT_GT(FramePeaks(1)[0], 0.95f);
    source->Stop();
    EXPECT_EQ(FramePeaks(1)[0], 0.0f);
}

TEST_F(AudioFadeTest, ANewClipOnAFadingSourceCrossfadesFromTheOld) {
    source->SetFadeTime(0.1f);
    source->Play();
    FramePeaks(20);
    // Half the amplitude of the first tone, so the final peak tells which of the two is left.
    auto other = AudioClip::Tone(960, 1.0f, kRate, 0.5f);
    source->Stop();
    source->SetClip(other);
    source->Play();
    EXPECT_EQ(source->clip(), other);
    std::vector<float> peaks = FramePeaks(20);
    // The old tone is still above 0.85 here, while the new one has only begun to rise towards 0.5.
    EXPECT_GT(peaks[0], 0.85f) << "the old track is still fading";
    EXPECT_NEAR(peaks[19], 0.5f, 0.02f) << "only the new one at the end";
}

TEST_F(AudioFadeTest, ALoopWhoseEndsMeetHasNoStepAtItsSeam) {
    // Six whole cycles of a cosine: the sample after the last is the first again, at its peak.
    std::vector<float> cycles(600);
    for (std::size_t i = 0; i < cycles.size(); ++i)
        cycles[i] =
            static_cast<float>(std::cos(2 * 3.14159265 * 480 * static_cast<double>(i) / kRate));
    source->SetClip(std::make_shared<AudioClip>("Cycles", kRate, std::move(cycles)));
    source->SetPitch(0.77f);  // reads between samples, so the seam is interpolated
    source->Play();
    FramePeaks(20);  // long enough for the rounding of float frame times to add up
    // Twenty frames give 9600 samples, which at pitch 0.77 read about 7392 samples of the clip:
    // some twelve passes over the 600-sample loop, each crossing the seam.
    const auto& s = loopback->samples();
    float largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // The steepest change between neighbouring samples of a sine with amplitude 1 is its angle per
    // sample, here about 0.048. A jump at the seam would exceed it; the 5 percent covers rounding.
    const float sineStep = static_cast<float>(2 * 3.14159265 * 480 * 0.77 / kRate);
    EXPECT_LT(largestStep, sineStep * 1.05f);
}

TEST_F(AudioFadeTest, EveryClipASourceStartsIsAnnounced) {
    std::vector<std::string> heard;
    // The callback holds heard by reference, so no clip may start after this test body has
    // returned.
    scene.GetSystem<AudioSystem>()->OnClipStarted.Add(
        [&heard](const AudioSource&, const AudioClip& clip) { heard.push_back(clip.name()); },
        this);
    auto shot = AudioClip::Silence(0.1f);
    source->Play();
    source->PlayOneShot(shot);
    source->SetClip(nullptr);
    source->Play();  // nothing to start
    EXPECT_EQ(heard, (std::vector<std::string>{"Tone", "Silence"}));
}

}  // namespace
}  // namespace fp
