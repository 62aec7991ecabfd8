/*
 * Keeps the playback state of a source's main voice, one-shots and fading tails. Play, Stop and
 * SetClip change that state and turn cut-off voices into tails when a fade time is set;
 * CollectVoices lists what sounds for the mixer, and Advance moves every position and ramp. The
 * source registers with the scene's audio system while enabled. playing_ is only set with a clip
 * present.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"

namespace fp {

void AudioSource::Play() {
    // A source that cannot sound (disabled, inactive) ignores the request, as it would be
    // stopped again by its disable anyway.
    if (!isActiveAndEnabled()) return;
    if (playing_ && fadeTime_ > 0) {
        // Restarting: the old voice fades out under the new one rather than cutting.
        tails_.push_back({clip_, fadeLevel_, position_, loop_});
    }
    position_ = 0;
    paused_ = false;
    playing_ = clip_ != nullptr;
    // Advance raises this from 0 to 1 over the fade time; without one the voice starts at full
    // level.
    fadeLevel_ = fadeTime_ > 0 ? 0.0f : 1.0f;
    // Started while muted: nothing to fade out of.
    if (mute_) muteGain_ = 0;
    if (clip_) AnnounceStart(*clip_);
}

// Only copies the voices into tails; the caller must reset them afterwards. A one-shot's scale
// becomes its tail's level, so one at 0.5 is gone in half the fade time.
void AudioSource::FadeOutWhatSounds() {
    if (fadeTime_ <= 0) return;
    if (playing_ && !paused_ && clip_) tails_.push_back({clip_, fadeLevel_, position_, loop_});
    for (const OneShot& shot : oneShots_)
        tails_.push_back({shot.clip, shot.volumeScale, shot.position, false});
}

void AudioSource::AnnounceStart(const AudioClip& clip) {
    scene().EnsureSystem<AudioSystem>().OnClipStarted(*this, clip);
}

void AudioSource::Stop() {
    // Must come first: the tails need the positions and one-shots that are reset below.
    FadeOutWhatSounds();
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Holds the main voice only; one-shots and tails go on.
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    // Announced before the push, which moves `clip` away.
    AnnounceStart(*clip);
    oneShots_.push_back({std::move(clip), std::max(0.0f, volumeScale), 0});
}

bool AudioSource::isPlaying() const {
    return (playing_ && !paused_) || !oneShots_.empty();
}

void AudioSource::SetTime(float seconds) {
    const double length = clip_ ? clip_->length() : 0;
    // Without a clip this is always 0. Playback is neither started nor stopped here.
    position_ = math::Clamp(seconds, 0.0f, static_cast<float>(length));
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves playback undisturbed.
    if (clip == clip_) return;
    // One-shots go on; only the main voice changes clip.
    if (fadeTime_ > 0 && playing_ && !paused_ && clip_)
        tails_.push_back({clip_, fadeLevel_, position_, loop_});
    clip_ = std::move(clip);
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = math::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    // The lower bound of 0 keeps playback from running backwards, which AudioMixer relies on to
    // stop at a clip's end.
    pitch_ = math::Clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = math::Clamp01(blend);
}

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    minDistance_ = std::max(0.0f, minDistance);
    // Uses the minimum already clamped above: (10, 5) is stored as 10 and 10.
    maxDistance_ = std::max(minDistance_, maxDistance);
}

float AudioSource::RolloffAt(float distance) const {
    if (distance <= minDistance_) return 1;
    if (distance >= maxDistance_) return 0;
    if (rolloff_ == AudioRolloff::kLinear) {
        // With min 1 and max 5, distance 3 gives 0.5. Equal distances never get here, as one of
        // the tests above has returned, so the divisor is above 0.
        return (maxDistance_ - distance) / (maxDistance_ - minDistance_);
    }
    // A zero minimum distance would make everything silent: treat it as a tiny one.
    return std::max(minDistance_, 1e-3f) / distance;
}

// The voices borrow raw clip pointers, so they must be used before this source releases a clip
// through Advance, Stop or SetClip. Pitch is shared by all voices, while the ramp in affects the
// main one only.
void AudioSource::CollectVoices(float gain, std::vector<AudioVoice>& voices) const {
    if (playing_ && !paused_ && clip_)
        voices.push_back({clip_.get(), position_, loop_, gain * fadeLevel_, pitch_});
    for (const OneShot& shot : oneShots_) {
        voices.push_back({shot.clip.get(), shot.position, false, gain * shot.volumeScale, pitch_});
    }
    for (const Tail& tail : tails_)
        voices.push_back({tail.clip.get(), tail.position, tail.loop, gain * tail.level, pitch_});
}

void AudioSource::Advance(double seconds) {
    // Positions move in clip seconds, scaled by pitch; the ramps further down use real seconds.
    const double step = seconds * pitch_;
    if (playing_ && !paused_ && clip_) {
        position_ += step;
        const double length = clip_->length();
        // At length 2, position 1.9 plus 0.3 wraps to 0.2. An empty looping clip falls through to
        // the branch that ends it, avoiding fmod by 0.
        if (loop_ && length > 0) {
            position_ = std::fmod(position_, length);
        } else if (position_ >= length) {
            playing_ = false;
            position_ = 0;
        }
    }
    for (OneShot& shot : oneShots_) shot.position += step;
    oneShots_.erase(
        std::remove_if(oneShots_.begin(), oneShots_.end(),
                       [](const OneShot& shot) { return shot.position >= shot.clip->length(); }),
        oneShots_.end());
    const float heard = mute_ ? 0.0f : 1.0f;
    // Also finishes ramps under way when the fade time is set to 0 in the middle of one.
    if (fadeTime_ <= 0) {
        fadeLevel_ = 1;
        muteGain_ = heard;
        tails_.clear();
        return;
    }
    // Share of a full ramp covered by this step: 0.02 s of a 0.1 s fade is 0.2. The min and max
    // below stop each level at its target.
    const auto ramp = static_cast<float>(seconds / fadeTime_);
    muteGain_ = heard > muteGain_ ? std::min(heard, muteGain_ + ramp) : std::max(heard, muteGain_ - ramp);
    fadeLevel_ = std::min(1.0f, fadeLevel_ + ramp);
    for (Tail& tail : tails_) {
        tail.position += step;
        const double length = tail.clip->length();
        if (tail.loop && length > 0) tail.position = std::fmod(tail.position, length);
        tail.level -= ramp;
    }
    tails_.erase(std::remove_if(tails_.begin(), tails_.end(),
                                [](const Tail& tail) {
                                    // A tail ends when faded out or, if not looping, when its clip
                                    // runs out.
                                    return tail.level <= 0 ||
                                           (!tail.loop && tail.position >= tail.clip->length());
                                }),
                 tails_.end());
}

void AudioSource::OnStart() {
    started_ = true;
    if (playOnStart_) Play();
}

void AudioSource::OnEnable() {
    scene().EnsureSystem<AudioSystem>().Register(*this);
    // Until OnStart has run, starting is left to it; later enables play from here, after
    // registering.
    if (started_ && playOnStart_) Play();
}

void AudioSource::OnDisable() {
    // Stop may create tails, so they are cleared after it.
    Stop();
    tails_.clear();  // nobody mixes a disabled source
    if (AudioSystem* system = scene().GetSystem<AudioSystem>()) system->Unregister(*this);
}

void AudioSource::OnDestroy() {
    if (AudioSystem* system = scene().GetSystem<AudioSystem>()) system->Unregister(*this);
}

}  // namespace fp
