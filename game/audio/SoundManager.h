#pragma once
// The scene's music and interface sounds: the menu theme, one day or night track per game
// (chosen by the sky's day flag, walking each list in turn across games), the extra background
// sources that follow the music volume and the ad mute, the tap source, and the one-shot event
// sounds the rest of the game asks for by name. Its sources sit on the main camera's entity and
// fade in and out rather than click.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace fp {

class AudioClip;
class AudioSource;

class SoundManager : public Component {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    void Init(float sfxVolume, float musicVolume);
    void ChangeSfxVolume(float volume);
    void ChangeBackgroundVolume(float volume);
    // The ad mute: kept for the process, so a mute that arrives just before a scene reload
    // still holds in the new scene until the advertisement ends.
    void MuteBackgroundSources(bool mute);
    void PlayMenuBackgroundSound();
    // One track per game; a change of day or night during the game does not change it.
    void PlayGameBackgroundSound();
    bool IsDay() const { return isDay; }
    void SetIsDay(bool day) { isDay = day; }

    // Seconds the clip lasts (0 without a clip); each call gets its own source, destroyed when
    // the clip has played.
    float PlayTempSource(const Clip& clip);
    // New sources on the main camera's entity (this entity when there is none).
    AudioSource& GetEffectAudioSource(const Clip& clip);
    AudioSource& GetMusicAudioSource(const Clip& clip, bool playOnCreate, bool linearRollOff);

    // --- Event sounds ---
    void PlayButtonTapSound();
    void PlayUpgradeSound();
    void PlayMagicPurchaseSound();
    void PlayAmbushSound() { PlayEvent("ambush", ambushClip); }
    void PlayEnergyLowSound();
    void PlayPortSound();
    void PlayQuestCompleteSound() { PlayEvent("questComplete", questCompleteClip); }
    void PlayWoodBuildSound();
    // Seconds the clip lasts: the animal eats, or the fire catches, for that long.
    float PlayTamingEatSound() { return PlayEvent("tamingEat", tamingEatClip); }
    void PlayTamingSound() { PlayEvent("taming", tamedClip); }
    void PlayAnimalMountSound() { PlayEvent("animalMount", animalMountClip); }
    void PlayMateFoundSound() { PlayEvent("mateFound", mateFoundClip); }
    void PlayMateReplySound() { PlayEvent("mateReply", mateReplyClip); }
    void PlayCraftButtonSound() { PlayEvent("craftButton", craftButtonClip); }
    void PlayBookFoundSound() { PlayEvent("bookFound", bookFoundClip); }
    void PlayPotionFoundSound() { PlayEvent("potionFound", potionFoundClip); }
    void PlayNymphFoundSound() { PlayEvent("nymphFound", nymphFoundClip); }
    void PlayMagicItemFoundSound() { PlayEvent("magicItemFound", magicItemFoundClip); }
    void PlayBossDefeatSound() { PlayEvent("bossDefeat", bossDefeatClip); }
    void PlayGameFinishSound() { PlayEvent("gameFinish", gameFinishClip); }
    void PlayMushroomCollectSound() { PlayEvent("mushroomCollect", mushroomCollectClip); }
    float PlayBonFireStartSound() { return PlayEvent("bonfireStart", bonFireStartClip); }
    void PlayBonFireLoopSound() { PlayEvent("bonfireLoop", bonFireLoopClip); }

    // Track indices and the ad mute back to process start (tests).
    static void ResetProcessState();
    static int DayBackgroundIndex() { return dayBackgroundIndex; }
    static int NightBackgroundIndex() { return nightBackgroundIndex; }

    // --- Authored ---
    std::vector<Ref<AudioSource>> extraBackgroundSources;
    Clip menuBackgroundClip;
    std::vector<Clip> gameplayDayClips, gameplayNightClips;
    Clip buttonTapClip, upgradeClip, magicPurchaseClip, ambushClip, energyLowClip, portClip,
        questCompleteClip, tamingEatClip, tamedClip, animalMountClip, mateFoundClip, mateReplyClip,
        craftButtonClip, bookFoundClip, nymphFoundClip, magicItemFoundClip, potionFoundClip,
        bossDefeatClip, gameFinishClip, mushroomCollectClip, bonFireStartClip, bonFireLoopClip;
    std::vector<Clip> woodBuildClips;
    // Seconds music ramps in and out when it starts, stops or changes track.
    float musicFadeTime = 0.8f;

    // --- Run time ---
    float sfxVolume = 1;
    float musicVolume = 0.8f;
    bool isDay = true;
    bool muted = false;
    std::string music;  // what the music source plays: "menu", "game" or empty
    Ref<AudioSource> backgroundSource;
    Ref<AudioSource> buttonTapSource;
    // How often each event sound was asked for, by name; what a state dump shows of them.
    int buttonTapCount = 0, energyLowCount = 0, portCount = 0;
    std::map<std::string, int> cueCounts;

protected:
    // Its sources live on the camera, which may outlive it.
    void OnDestroy() override;

private:
    float PlayEvent(const char* cue, const Clip& clip);
    void PlayOnTapSource(const Clip& clip);
    Entity& SourceHost() const;
    std::vector<AudioSource*> MusicSources() const;

    static int dayBackgroundIndex;
    static int nightBackgroundIndex;
    static bool adMuted;
};

}  // namespace fp
