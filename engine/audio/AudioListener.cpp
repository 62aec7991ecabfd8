/*
 * Keeps a listener registered with the scene's audio system while enabled; leaving only looks the
 * system up and never creates one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

namespace fp {

void AudioListener::OnEnable() {
    scene().EnsureSystem<AudioSystem>().Register(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = scene().GetSystem<AudioSystem>()) system->Unregister(*this);
}

void AudioListener::OnDestroy() {
    OnDisable();
}

}  // namespace fp
