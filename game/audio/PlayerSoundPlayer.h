#pragma once
// The player animal's own sounds on sources of its entity: attacks that never overlap, jump and
// death calls, idle calls every few seconds (a starting call first), footsteps (silent at an
// effects volume of 0), and the eating, drinking, swimming, running and riding loops. Death and
// disabling stop every loop, so none plays on under the game-over screen. The clip counters are
// class-wide and wrap to whichever body's list is current.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/player/PlayerSounds.h"

namespace fp {

class AudioClip;
class AudioSource;
class PlayerModelDetails;

class PlayerSoundPlayer : public Component, public PlayerSounds {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    void Init(float volume) override;
    Event<void()>& OnPlayRandomSound() override { return onPlayRandomSound_; }
    void AdjustVolume(float volume);

    void PlayAttackSound() override;
    void PlayJumpSound() override;
    void PlayDeathSound() override;
    void PlayInvincibilitySound() override;
    void PlayRandomSound();
    void PlayFootStepSound() override;
    void PlayFootStepBeforeSound() override;
    void PlayWalkStepSound() { PlayFootStepSound(); }
    void PlayRunStepSound() { PlayFootStepSound(); }
    void PlayWalkStepBeforeSound() { PlayFootStepBeforeSound(); }
    void PlayRunStepBeforeSound() { PlayFootStepBeforeSound(); }
    void PlayEatSound() override;
    void StopEatSound() override;
    void PlayDrinkSound() override;
    void StopDrinkSound() override;
    void PlaySwimSound() override;
    void StopSwimSound() override;
    void PlayRunSound() override;
    void StopRunSound() override;
    void PlayRideSound();
    // The current body's running sound: its footsteps, or a run clip on its own source.
    void CheckRunningSound();
    // Replaces any earlier ride source and its repeating call; an interval of 0 or less plays
    // the clip once. No clip removes the ride sound.
    void CheckRideSound(const Clip& clip, float interval);

    AudioSource* PlayTempSource(const Clip& clip, float volume);
    AudioSource& GetAudioSource(const Clip& clip, bool loop);

    // Back to process start (tests).
    static void ResetProcessState();

    // Seconds the loops ramp in and out.
    static constexpr float kLoopFadeSeconds = 0.15f;

    // --- Copied from the body and the action details at Init ---
    float sfxVolume = 1;
    float runningVolume = 0.1f;
    std::vector<Clip> attackClips, deathClips, startingClips, randomClips, jumpClips;
    Clip footStepClip, footStepBeforeClip, invincibilityClip;
    float randomSoundInterval = 25;

    Ref<AudioSource> attackSource, randomOrStartingSource, eatSource, drinkSource, swimSource,
        runSource, rideSource;
    int randomSoundIndex = 0;
    bool isFirst = true;

    static int attackClipIndex, deathClipIndex, jumpClipIndex;

protected:
    void OnDisable() override;

private:
    void StopLoops();
    // The clip at `index` of `clips`, wrapping the index to the list first; null when empty.
    static Clip NextOf(const std::vector<Clip>& clips, int& index);
    PlayerModelDetails* CurrentBody() const;
    float StepVolume() const { return sfxVolume == 0 ? 0.0f : runningVolume; }

    Event<void()> onPlayRandomSound_;
};

}  // namespace fp
