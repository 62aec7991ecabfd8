#include "game/environment/AudioAdapters.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/sky/SkyClock.h"

namespace fp {

void SwitchSource(AudioSource& source, bool on) {
    source.SetEnabled(on);
    if (on && !source.isPlaying()) source.Play();
}

void AudioSkyFade::OnStart() {
    sky_ = SkyClock::Main(scene());
    audioComponent = GetComponent<AudioSource>();
    lerpTime = 0;
    if (!sky_ || !audioComponent) return;
    audioVolume = audioComponent->volume();
    SwitchSource(*audioComponent, ConditionHolds(sky_.Get(), condition_, weatherType()));
}

void AudioSkyFade::OnFrame() {
    if (!sky_ || !audioComponent) return;
    const bool holds = ConditionHolds(sky_.Get(), condition_, weatherType());
    lerpTime = StepFade(lerpTime, scene().time().deltaTime(), fadeTime, holds);
    const float volume = audioVolume * lerpTime;
    audioComponent->SetVolume(volume);
    const bool on = volume > 0;
    if (on != audioComponent->enabled()) SwitchSource(*audioComponent, on);
}

void AudioAtTime::OnStart() {
    sky_ = SkyClock::Main(scene());
    audioComponent = GetComponent<AudioSource>();
}

void AudioAtTime::OnFrame() {
    if (!sky_ || !audioComponent) return;
    const float volume = Volume.Evaluate(HourOf(sky_.Get()));
    audioComponent->SetVolume(volume);
    const bool on = volume > 0;
    // The first tick switches either way: a source enabled but not started would stay silent.
    if (!switched_ || on != audioComponent->enabled()) SwitchSource(*audioComponent, on);
    switched_ = true;
}

}  // namespace fp
