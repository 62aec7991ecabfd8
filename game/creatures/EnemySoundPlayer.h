#pragma once
// Plays a creature's attack-begin, attack and death sounds. Each initialisation picks one clip of
// each kind, so a creature keeps its voice for the whole of one life.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class AudioClip;
class AudioSource;

class EnemySoundPlayer : public Component {
public:
    using ClipList = std::vector<std::shared_ptr<const AudioClip>>;

    ClipList attackBeginClips;
    ClipList attackClips;
    ClipList deathClips;

    void Init(float sfxVolume);
    // Silent when `source` is absent (its kind has no clips).
    static void PlaySound(AudioSource* source, int clipIndex, const ClipList& allClips);
    void PlayAttackBeginSound() {
        PlaySound(attackBeginSource.Get(), attackBeginClipIndex, attackBeginClips);
    }
    void PlayAttackSound() { PlaySound(attackSource.Get(), attackClipIndex, attackClips); }
    void PlayDeathSound() { PlaySound(deathSource.Get(), deathClipIndex, deathClips); }

    float sfxVolume = 1;
    int attackBeginClipIndex = 0;
    int attackClipIndex = 0;
    int deathClipIndex = 0;
    Ref<AudioSource> attackBeginSource;
    Ref<AudioSource> attackSource;
    Ref<AudioSource> deathSource;

private:
    void PrepareKind(const ClipList& clips, Ref<AudioSource>& source, int& clipIndex);
};

}  // namespace fp
