/*
 * Gives the sky templates their access to an audio source's volume and switch, and instantiates
 * them for it.
 */
#include "game/environment/AudioAdapters.h"

#include "engine/audio/AudioSource.h"
#include "game/environment/SkyFollowerSteps.h"

namespace fp {

float AudioChannel::Get(const AudioSource& source) {
    return source.volume();
}

void AudioChannel::Set(AudioSource& source, float volume) {
    source.SetVolume(volume);
}

void AudioChannel::Switch(AudioSource& source, bool on) {
    source.SetEnabled(on);
    // A source already playing is not started over.
    if (on && !source.isPlaying()) source.Play();
}

template class SkyFade<AudioChannel>;
template class SkyByHour<AudioChannel>;

}  // namespace fp
