#include "game/creatures/EnemySoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"

namespace fp {

// Prepares one audio source and one clip choice per kind of sound, then plays the chosen clip on
// request. It can run again for a later life: existing sources are reused, while volume and choice
// are renewed. The volume is stored first because PrepareKind reads it.
void EnemySoundPlayer::Init(float volume) {
    sfxVolume = volume;
    PrepareKind(attackBeginClips, attackBeginSource, attackBeginClipIndex);
    PrepareKind(attackClips, attackSource, attackClipIndex);
    PrepareKind(deathClips, deathSource, deathClipIndex);
}

void EnemySoundPlayer::PrepareKind(const ClipList& clips, Ref<AudioSource>& source,
                                   int& clipIndex) {
    // A kind without clips gets no source, which PlaySound treats as silence.
    if (clips.empty()) return;
    if (!source) {
        AudioSource& created = entity().AddComponent<AudioSource>();
        created.SetClip(clips.front());
        created.SetPlayOnStart(false);
        created.SetRolloffMode(AudioRolloff::kLinear);
        created.SetLoop(false);
        source = Ref<AudioSource>(created);
    }
    source->SetVolume(sfxVolume);
    clipIndex = Random::Shared().Range(0, static_cast<int>(clips.size()));
}

void EnemySoundPlayer::PlaySound(AudioSource* source, int clipIndex, const ClipList& allClips) {
    // The index was drawn at Init, so it is checked against the list as it stands now.
    if (!source || clipIndex < 0 || clipIndex >= static_cast<int>(allClips.size())) return;
    source->PlayOneShot(allClips[static_cast<std::size_t>(clipIndex)]);
}

}  // namespace fp
