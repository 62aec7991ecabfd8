#pragma once
// Music and interface sounds. For now it keeps the volumes, the day flag, the mute state, which
// music should play and how often each event sound was asked for; the clips and sources come
// with the sound work.
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace fp {

class SoundManager : public Component {
public:
    void Init(float sfxVolume, float musicVolume);
    void PlayMenuBackgroundSound() { music = "menu"; }
    void PlayGameBackgroundSound() { music = "game"; }
    void ChangeSfxVolume(float volume) { sfxVolume = volume; }
    void ChangeBackgroundVolume(float volume) { musicVolume = volume; }
    void MuteBackgroundSources(bool mute) { muted = mute; }
    void PlayButtonTapSound() { ++buttonTapCount; }
    void PlayEnergyLowSound() { ++energyLowCount; }
    void PlayPortSound() { ++portCount; }
    // Quest and pickup cues, counted by name until the clips come.
    void PlayQuestCompleteSound() { ++cueCounts["questComplete"]; }
    void PlayGameFinishSound() { ++cueCounts["gameFinish"]; }
    void PlayMushroomCollectSound() { ++cueCounts["mushroomCollect"]; }
    void PlayBookFoundSound() { ++cueCounts["bookFound"]; }
    void PlayPotionFoundSound() { ++cueCounts["potionFound"]; }
    void PlayNymphFoundSound() { ++cueCounts["nymphFound"]; }
    void PlayMagicItemFoundSound() { ++cueCounts["magicItemFound"]; }
    void PlayWoodBuildSound() { ++cueCounts["woodBuild"]; }
    void PlayBonFireStartSound() { ++cueCounts["bonfireStart"]; }
    void PlayBonFireLoopSound() { ++cueCounts["bonfireLoop"]; }
    // Seconds the bonfire's start clip lasts.
    float bonFireStartLength = 1.5f;
    // Companions: the mate, taming and riding.
    void PlayMateFoundSound() { ++cueCounts["mateFound"]; }
    void PlayMateReplySound() { ++cueCounts["mateReply"]; }
    // Returns the clip's length in seconds: the animal eats for that long.
    float PlayTamingEatSound() {
        ++cueCounts["tamingEat"];
        return tamingEatLength;
    }
    void PlayTamingSound() { ++cueCounts["taming"]; }
    void PlayAnimalMountSound() { ++cueCounts["animalMount"]; }
    // Ambushes and bosses.
    void PlayAmbushSound() { ++cueCounts["ambush"]; }
    void PlayBossDefeatSound() { ++cueCounts["bossDefeat"]; }
    bool IsDay() const { return isDay_; }
    void SetIsDay(bool day) { isDay_ = day; }

    float sfxVolume = 1;
    float musicVolume = 0.8f;
    bool muted = false;
    std::string music;  // "menu", "game" or empty
    int buttonTapCount = 0, energyLowCount = 0, portCount = 0;
    std::map<std::string, int> cueCounts;
    float tamingEatLength = 1.5f;  // seconds, until the clips come

private:
    bool isDay_ = true;
};

}  // namespace fp
