#pragma once
// Plays clips at its entity's position: one main voice (Play/Stop/Pause) and any number of
// overlapping one-shots that leave the clip alone. Playback follows unscaled (real) time, so a
// menu shown at time scale 0 still sounds; the audio system advances every source the same way
// whatever the backend, so isPlaying and time() never depend on a sound card.
//
// Disabling the source (or deactivating its entity) stops it. With playOnStart it plays when it
// starts, and again each time it is enabled afterwards.
//
// With a fade time, Play ramps the main voice in and Stop (or a Play that replaces what plays)
// ramps what was sounding out over that time instead of cutting it: no click at either end.
// isPlaying() turns false at once on Stop; the fading tail is only heard.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace fp {

class AudioClip;

enum class AudioRolloff {
    kLinear,       // full volume up to minDistance, silent from maxDistance, straight between
    kLogarithmic,  // minDistance / distance beyond minDistance, silent from maxDistance
};

// One sounding clip, as the mixer sees it.
struct AudioVoice {
    const AudioClip* clip = nullptr;
    double position = 0;  // seconds into the clip
    bool loop = false;
    float gain = 1;
    float pitch = 1;
};

class AudioSource : public Component {
public:
    void Play();
    void Stop();  // the main voice and every one-shot
    void Pause();
    void UnPause();
    // Overlaps whatever plays and leaves the clip alone; Stop() silences it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // The main voice is playing (not paused), or a one-shot is still sounding.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Playback position of the main voice in seconds.
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the main voice.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    // Silences without touching the volume (over the fade time, when there is one).
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // 1 heard, 0 muted; between the two while a mute fades in or out.
    float muteGain() const { return muteGain_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnStart() const { return playOnStart_; }
    void SetPlayOnStart(bool play) { playOnStart_ = play; }
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to [0, 3]; speeds playback up and raises the tone
    // Seconds of the ramp at start and stop; 0 (the default) starts and stops at once.
    float fadeTime() const { return fadeTime_; }
    void SetFadeTime(float seconds) { fadeTime_ = seconds > 0 ? seconds : 0; }

    // 0: heard the same everywhere; 1: fully attenuated by distance to the listener.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // clamped to [0, 1]
    AudioRolloff rolloffMode() const { return rolloff_; }
    void SetRolloffMode(AudioRolloff mode) { rolloff_ = mode; }
    float minDistance() const { return minDistance_; }
    float maxDistance() const { return maxDistance_; }
    // Keeps 0 <= min <= max.
    void SetDistances(float minDistance, float maxDistance);
    // The distance factor at this distance from the listener, before the spatial blend.
    float RolloffAt(float distance) const;

    // --- Used by the audio system ---------------------------------------------------------
    // Appends what sounds now, `gain` being the source's effective gain (volume, mute, distance).
    void CollectVoices(float gain, std::vector<AudioVoice>& voices) const;
    // Moves playback on by `seconds` of real time; ends what has run out.
    void Advance(double seconds);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1;
        double position = 0;
    };
    // What Stop left sounding while it fades away.
    struct Tail {
        std::shared_ptr<const AudioClip> clip;
        float level;  // falls to 0 over the fade time
        double position;
        bool loop;
    };
    void FadeOutWhatSounds();
    void AnnounceStart(const AudioClip& clip);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    float muteGain_ = 1;
    bool loop_ = false;
    bool playOnStart_ = true;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    AudioRolloff rolloff_ = AudioRolloff::kLogarithmic;
    float minDistance_ = 1;
    float maxDistance_ = 500;

    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    std::vector<OneShot> oneShots_;
    std::vector<Tail> tails_;
    float fadeTime_ = 0;
    float fadeLevel_ = 1;  // the main voice's ramp in
    bool started_ = false;
};

}  // namespace fp
