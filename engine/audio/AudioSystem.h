#pragma once
// The scene's mixer. Each frame (animation phase) it mixes what the sources play over the
// frame's unscaled time into the backend, then moves every source on by that same time, so
// playback state is identical whatever the backend. Starts with the null backend; the app
// installs a real one (OpenAlBackend::OpenOrNull()).
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"

namespace fp {

class AudioClip;
class AudioListener;
class AudioSource;
class Transform;

class AudioSystem final : public SceneSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // Null means the null backend. Pending output of the old backend is dropped.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() const { return *backend_; }

    // Scales everything the listener hears, in [0, 1].
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);

    // The first enabled listener, or null.
    AudioListener* listener() const;
    // The gain the source's voices get now: volume, mute and distance to the listener.
    float EffectiveGain(const AudioSource& source) const;

    // Raised whenever a source starts a clip (Play or PlayOneShot), whoever asked it to: what
    // listens here learns of every sound without the code that plays it knowing.
    Event<void(const AudioSource&, const AudioClip&)> OnClipStarted;

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene& scene) override;

    // A stall longer than this is not mixed in full (it would be heard late anyway); playback
    // still advances by the whole time.
    static constexpr double kMaximumMixSeconds = 0.25;

private:
    void MixInto(double seconds);

    std::unique_ptr<AudioBackend> backend_;
    float masterVolume_ = 1;
    std::vector<AudioSource*> sources_;  // registered while enabled; unregistered before death
    std::vector<AudioListener*> listeners_;
    double frameCarry_ = 0;  // output frames owed from earlier rounding
    std::vector<float> mixBuffer_;
};

}  // namespace fp
