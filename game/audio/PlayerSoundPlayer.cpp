/*
 * Plays an animal's sounds in three ways: brief calls on temporary sources that are destroyed
 * after the clip's length, attacks and idle calls as one-shots on lasting sources, and sounds such
 * as eating or running on sources that are started and stopped. Init copies the clips from the
 * current body and builds the lasting sources; before it, the play methods find nothing to play.
 * CheckRunningSound and CheckRideSound replace their own source when the body or the ridden animal
 * changes.
 */
#include "game/audio/PlayerSoundPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/player/PlayerActionDetails.h"
#include "game/player/PlayerModelDetails.h"

namespace fp {

int PlayerSoundPlayer::attackClipIndex = 0;
int PlayerSoundPlayer::deathClipIndex = 0;
int PlayerSoundPlayer::jumpClipIndex = 0;

void PlayerSoundPlayer::ResetProcessState() {
    attackClipIndex = deathClipIndex = jumpClipIndex = 0;
}

// Hands out the clips in turn. The range check comes first because a shared index may have been
// left by a body with a longer list: index 4 with 3 clips becomes 0, so clip 0 is returned and the
// index moves to 1.
PlayerSoundPlayer::Clip PlayerSoundPlayer::NextOf(const std::vector<Clip>& clips, int& index) {
    if (clips.empty()) return nullptr;
    const int count = static_cast<int>(clips.size());
    if (index < 0 || index >= count) index = 0;
    Clip clip = clips[static_cast<std::size_t>(index)];
    index = index + 1 >= count ? 0 : index + 1;
    return clip;
}

PlayerModelDetails* PlayerSoundPlayer::CurrentBody() const {
    // A body being swapped out is still a child until the frame ends: take the live one.
    for (PlayerModelDetails* body : entity().GetComponentsInChildren<PlayerModelDetails>()) {
        if (!body->IsDestroyRequested() && !body->entity().IsDestroyRequested()) return body;
    }
    return nullptr;
}

// Adds a new component on every call, so a caller that replaces a lasting source has to destroy
// the old one itself. The volume starts at sfxVolume; callers that need another level set it
// afterwards.
AudioSource& PlayerSoundPlayer::GetAudioSource(const Clip& clip, bool loop) {
    auto& source = entity().AddComponent<AudioSource>();
    source.SetPlayOnStart(false);
    source.SetRolloffMode(AudioRolloff::kLinear);
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetVolume(sfxVolume);
    return source;
}

AudioSource* PlayerSoundPlayer::PlayTempSource(const Clip& clip, float volume) {
    if (!clip) return nullptr;
    AudioSource& source = GetAudioSource(clip, false);
    source.SetVolume(volume);
    source.Play();
    // The source goes once the clip's length has passed, so the returned pointer must not be kept
    // beyond that. With a source for each call, quick repeats can overlap.
    scene().Destroy(source, clip->length());
    return &source;
}

void PlayerSoundPlayer::Init(float volume) {
    sfxVolume = volume;
    if (PlayerModelDetails* body = CurrentBody()) {
        attackClips = body->attackClips;
        deathClips = body->deathClips;
        startingClips = body->startingClips;
        randomClips = body->randomClips;
        jumpClips = body->jumpClips;
        footStepClip = body->footStepClip;
        footStepBeforeClip = body->footStepBeforeClip;
    }
    if (auto* actions = entity().GetComponentInChildren<PlayerActionDetails>(true)) {
        invincibilityClip = actions->invinciblityClip;
        runningVolume = actions->runningSourceVolume;
        randomSoundInterval = actions->randomSoundInterval;
    }
    PlayerModelDetails* body = CurrentBody();
    // This source and the idle one are made even without a clip, because PlayOneShot is handed its
    // clip on each call.
    attackSource =
        Ref<AudioSource>(GetAudioSource(attackClips.empty() ? nullptr : attackClips[0], false));
    randomOrStartingSource =
        Ref<AudioSource>(GetAudioSource(startingClips.empty() ? nullptr : startingClips[0], false));
    // Eating and drinking loop until stopped. Swimming does not: it plays through once and starts
    // again when PlaySwimSound is next called. A missing body or clip still gives a source, with a
    // null clip.
    for (auto [source, clip, loop] :
         {std::tuple{&eatSource, body ? body->eatingClip : nullptr, true},
          std::tuple{&drinkSource, body ? body->drinkingClip : nullptr, true},
          std::tuple{&swimSource, body ? body->swimmingClip : nullptr, false}}) {
        AudioSource& made = GetAudioSource(clip, loop);
        made.SetFadeTime(kLoopFadeSeconds);
        *source = Ref<AudioSource>(made);
    }
    CheckRunningSound();
    // Swimming takes the footstep level, which is runningVolume, or 0 when effects are at 0. With
    // runningVolume at 0.1, an effects volume of 0.5 or 1 gives 0.1 either way.
    swimSource->SetVolume(StepVolume());
    AdjustVolume(sfxVolume);
    // The first call comes after 1 second and then one follows each interval: at 25, that is at 1,
    // 26 and 51 seconds. An interval of 0 or less leaves just the first.
    if (randomSoundInterval > 0) {
        InvokeRepeating("PlayRandomSound", 1, randomSoundInterval,
                        &PlayerSoundPlayer::PlayRandomSound);
    } else {
        Invoke("PlayRandomSound", 1, &PlayerSoundPlayer::PlayRandomSound);
    }
}

// Pushes the volume to the attack and idle sources; jump, death and footstep sounds read the new
// sfxVolume when they next play.
void PlayerSoundPlayer::AdjustVolume(float volume) {
    sfxVolume = volume;
    if (attackSource) attackSource->SetVolume(volume);
    if (randomOrStartingSource) randomOrStartingSource->SetVolume(volume);
}

void PlayerSoundPlayer::PlayRandomSound() {
    Clip clip;
    if (isFirst) {
        // Cleared even when there are no starting clips: such an animal is silent on the first
        // call and begins its randomClips, in order, on the second.
        isFirst = false;
        if (!startingClips.empty()) {
            const int pick = Random::Shared().Range(0, static_cast<int>(startingClips.size()));
            clip = startingClips[static_cast<std::size_t>(pick)];
        }
    } else {
        clip = NextOf(randomClips, randomSoundIndex);
    }
    // An animal without calls stays quiet, and so does its idle effect.
    if (!clip || !randomOrStartingSource) return;
    randomOrStartingSource->PlayOneShot(clip);
    onPlayRandomSound_();
}

void PlayerSoundPlayer::PlayAttackSound() {
    Clip clip = NextOf(attackClips, attackClipIndex);
    AudioSource* source = attackSource.Get();
    if (!clip || !source) return;
    // All attacks share this one source, so the earlier attack is cut off before the next begins.
    if (source->isPlaying()) source->Stop();
    source->PlayOneShot(clip);
}

void PlayerSoundPlayer::PlayJumpSound() {
    PlayTempSource(NextOf(jumpClips, jumpClipIndex), sfxVolume);
}

void PlayerSoundPlayer::PlayDeathSound() {
    StopLoops();
    PlayTempSource(NextOf(deathClips, deathClipIndex), sfxVolume);
}

void PlayerSoundPlayer::PlayInvincibilitySound() {
    PlayTempSource(invincibilityClip, sfxVolume);
}

void PlayerSoundPlayer::PlayFootStepSound() {
    PlayTempSource(footStepClip, StepVolume());
}

void PlayerSoundPlayer::PlayFootStepBeforeSound() {
    PlayTempSource(footStepBeforeClip, StepVolume());
}

void PlayerSoundPlayer::PlayEatSound() {
    if (eatSource) eatSource->Play();
}
void PlayerSoundPlayer::StopEatSound() {
    if (eatSource) eatSource->Stop();
}
void PlayerSoundPlayer::PlayDrinkSound() {
    if (drinkSource) drinkSource->Play();
}
void PlayerSoundPlayer::StopDrinkSound() {
    if (drinkSource) drinkSource->Stop();
}

void PlayerSoundPlayer::PlaySwimSound() {
    // The isPlaying test lets this be called repeatedly while swimming without restarting the clip
    // each time.
    if (swimSource && !swimSource->isPlaying()) swimSource->Play();
}
void PlayerSoundPlayer::StopSwimSound() {
    if (swimSource) swimSource->Stop();
}

void PlayerSoundPlayer::PlayRunSound() {
    // Does nothing for a body with footsteps, since CheckRunningSound leaves it no run source.
    if (runSource && !runSource->isPlaying()) runSource->Play();
}
void PlayerSoundPlayer::StopRunSound() {
    if (runSource) runSource->Stop();
}

void PlayerSoundPlayer::PlayRideSound() {
    if (rideSource) rideSource->Play();
}

// The old source is destroyed before the new body is examined, so a change to a body with
// footsteps, without a run clip, or to no body at all leaves no run sound behind. Only a run clip
// without footsteps gets a new source.
void PlayerSoundPlayer::CheckRunningSound() {
    if (AudioSource* old = runSource.Get()) scene().Destroy(*old);
    runSource.Reset();
    PlayerModelDetails* body = CurrentBody();
    if (!body) return;
    if (body->playFootStepSound) {
        footStepClip = body->footStepClip;
        footStepBeforeClip = body->footStepBeforeClip;
    } else if (body->runningClip) {
        AudioSource& made = GetAudioSource(body->runningClip, false);
        made.SetFadeTime(kLoopFadeSeconds);
        runSource = Ref<AudioSource>(made);
    }
}

void PlayerSoundPlayer::CheckRideSound(const Clip& clip, float interval) {
    // A swap from one ridden animal to another must not leave the first one's sound behind.
    CancelInvoke("PlayRideSound");
    if (AudioSource* old = rideSource.Get()) scene().Destroy(*old);
    rideSource.Reset();
    if (!clip) return;
    // Not looped, because the repeating call starts it again: an interval of 4 plays it at about
    // 0.1, 4.1 and 8.1 seconds.
    AudioSource& made = GetAudioSource(clip, false);
    made.SetFadeTime(kLoopFadeSeconds);
    rideSource = Ref<AudioSource>(made);
    if (interval > 0) {
        InvokeRepeating("PlayRideSound", 0.1f, interval, &PlayerSoundPlayer::PlayRideSound);
    } else {
        Invoke("PlayRideSound", 0.1f, &PlayerSoundPlayer::PlayRideSound);
    }
}

void PlayerSoundPlayer::StopLoops() {
    for (AudioSource* source :
         {eatSource.Get(), drinkSource.Get(), swimSource.Get(), runSource.Get()}) {
        if (source) source->Stop();
    }
}

void PlayerSoundPlayer::OnDisable() {
    // Pending idle and ride calls are dropped first, so no timer starts a sound once the loops are
    // stopped.
    CancelInvoke();
    StopLoops();
}

}  // namespace fp
