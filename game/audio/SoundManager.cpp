/*
 * Keeps one looping music source and one source for taps and purchases, and makes a temporary
 * source for each other effect. Init builds the two lasting sources; before it, the music and tap
 * methods have nothing to play on. Day and night tracks each take turns through a process-wide
 * index. Requests are recorded before clips and sources are checked, so the counts and the music
 * name tell what was asked for, even when nothing was heard.
 */
#include "game/audio/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace fp {

// Static, so the track order and the mute carry over from one scene's manager to the next until
// ResetProcessState.
int SoundManager::dayBackgroundIndex = 0;
int SoundManager::nightBackgroundIndex = 0;
bool SoundManager::adMuted = false;

void SoundManager::ResetProcessState() {
    dayBackgroundIndex = 0;
    nightBackgroundIndex = 0;
    adMuted = false;
}

// Sources go on the main camera's entity, or on this component's own entity when the scene has no
// main camera.
Entity& SoundManager::SourceHost() const {
    Camera* camera = Camera::Main(scene());
    return camera ? camera->entity() : entity();
}

AudioSource& SoundManager::GetEffectAudioSource(const Clip& clip) {
    auto& source = SourceHost().AddComponent<AudioSource>();
    source.SetPlayOnStart(false);
    source.SetRolloffMode(AudioRolloff::kLinear);
    source.SetClip(clip);
    source.SetLoop(false);
    source.SetVolume(sfxVolume);
    return source;
}

AudioSource& SoundManager::GetMusicAudioSource(const Clip& clip, bool playOnCreate,
                                               bool linearRollOff) {
    auto& source = SourceHost().AddComponent<AudioSource>();
    source.SetPlayOnStart(false);
    source.SetRolloffMode(linearRollOff ? AudioRolloff::kLinear : AudioRolloff::kLogarithmic);
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetVolume(musicVolume);
    source.SetFadeTime(musicFadeTime);
    // Started last, so the clip, volume and fade time are in place before playback begins.
    if (playOnCreate) source.Play();
    return source;
}

// Returns the seconds the clip will last, or 0 without a clip, in which case no source is made.
float SoundManager::PlayTempSource(const Clip& clip) {
    if (!clip) return 0;
    AudioSource& source = GetEffectAudioSource(clip);
    source.Play();
    const float length = clip->length();
    scene().Destroy(source, length);
    return length;
}

void SoundManager::Init(float sfx, float musicVolumeValue) {
    sfxVolume = sfx;
    musicVolume = musicVolumeValue;
    backgroundSource = Ref<AudioSource>(GetMusicAudioSource(menuBackgroundClip, false, true));
    buttonTapSource = Ref<AudioSource>(GetEffectAudioSource(buttonTapClip));
    ChangeBackgroundVolume(musicVolumeValue);
    ChangeSfxVolume(sfx);
    // Applies the process-wide mute to the new sources, so a manager created while it is on begins
    // muted.
    MuteBackgroundSources(adMuted);
}

// Gathers the music sources that still exist, skipping empty references, so volume and mute
// changes reach the extra ones too.
std::vector<AudioSource*> SoundManager::MusicSources() const {
    std::vector<AudioSource*> sources;
    if (backgroundSource) sources.push_back(backgroundSource.Get());
    for (const Ref<AudioSource>& extra : extraBackgroundSources) {
        if (extra) sources.push_back(extra.Get());
    }
    return sources;
}

void SoundManager::ChangeBackgroundVolume(float volume) {
    musicVolume = volume;
    for (AudioSource* source : MusicSources()) source->SetVolume(volume);
}

void SoundManager::ChangeSfxVolume(float volume) {
    sfxVolume = volume;
    if (buttonTapSource) buttonTapSource->SetVolume(volume);
}

void SoundManager::MuteBackgroundSources(bool mute) {
    adMuted = mute;
    muted = mute;
    for (AudioSource* source : MusicSources()) source->SetMute(mute);
}

void SoundManager::PlayMenuBackgroundSound() {
    music = "menu";
    AudioSource* source = backgroundSource.Get();
    if (!source) return;
    source->Stop();
    source->SetClip(menuBackgroundClip);
    source->Play();
}

void SoundManager::PlayGameBackgroundSound() {
    music = "game";
    AudioSource* source = backgroundSource.Get();
    if (!source) return;
    // Stopped before the list is checked, so menu music does not play on into a game that has no
    // tracks.
    source->Stop();
    std::vector<Clip>& tracks = isDay ? gameplayDayClips : gameplayNightClips;
    int& next = isDay ? dayBackgroundIndex : nightBackgroundIndex;
    // An empty list leaves the game without music, quietly.
    if (tracks.empty()) return;
    // The index outlives scenes whose lists may be shorter.
    if (next < 0 || next >= static_cast<int>(tracks.size())) next = 0;
    source->SetClip(tracks[static_cast<std::size_t>(next)]);
    // Stores the following track for the next call: with 3 tracks and next at 2, track 2 plays now
    // and next becomes 0. Day and night advance separately.
    next = next + 1 >= static_cast<int>(tracks.size()) ? 0 : next + 1;
    source->SetLoop(true);
    source->Play();
}

// A missing source or clip is passed over silently; the callers have already counted the request.
void SoundManager::PlayOnTapSource(const Clip& clip) {
    if (buttonTapSource && clip) buttonTapSource->PlayOneShot(clip);
}

void SoundManager::PlayButtonTapSound() {
    ++buttonTapCount;
    PlayOnTapSource(buttonTapClip);
}

void SoundManager::PlayUpgradeSound() {
    ++cueCounts["upgrade"];
    PlayOnTapSource(upgradeClip);
}

void SoundManager::PlayMagicPurchaseSound() {
    ++cueCounts["magicPurchase"];
    PlayOnTapSource(magicPurchaseClip);
}

void SoundManager::PlayEnergyLowSound() {
    ++energyLowCount;
    PlayTempSource(energyLowClip);
}

void SoundManager::PlayPortSound() {
    ++portCount;
    PlayTempSource(portClip);
}

void SoundManager::PlayWoodBuildSound() {
    ++cueCounts["woodBuild"];
    // Returns before the random pick, which needs at least one clip to index.
    if (woodBuildClips.empty()) return;
    const int pick = Random::Shared().Range(0, static_cast<int>(woodBuildClips.size()));
    PlayTempSource(woodBuildClips[static_cast<std::size_t>(pick)]);
}

// The two lasting sources may sit on the camera's entity, which can outlive this component, so
// they are destroyed explicitly.
void SoundManager::OnDestroy() {
    for (AudioSource* source : {backgroundSource.Get(), buttonTapSource.Get()}) {
        if (source) scene().Destroy(*source);
    }
}

// Counts a cue under its name, then plays its clip; the result is the length in seconds, or 0
// without a clip.
float SoundManager::PlayEvent(const char* cue, const Clip& clip) {
    ++cueCounts[cue];
    return PlayTempSource(clip);
}

}  // namespace fp
