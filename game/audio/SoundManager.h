#pragma once
// Music and interface sounds. For now it keeps the volumes, the day flag, the mute state, which
// music should play and how often each event sound was asked for; the clips and sources come
// with the sound work.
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
    // Companions: the mate, taming, riding and building.
    void PlayMateFoundSound() { ++mateFoundCount; }
    void PlayMateReplySound() { ++mateReplyCount; }
    // Returns the clip's length in seconds: the animal eats for that long.
    float PlayTamingEatSound() {
        ++tamingEatCount;
        return tamingEatLength;
    }
    void PlayTamingSound() { ++tamingCount; }
    void PlayAnimalMountSound() { ++animalMountCount; }
    void PlayWoodBuildSound() { ++woodBuildCount; }
    bool IsDay() const { return isDay_; }
    void SetIsDay(bool day) { isDay_ = day; }

    float sfxVolume = 1;
    float musicVolume = 0.8f;
    bool muted = false;
    std::string music;  // "menu", "game" or empty
    int buttonTapCount = 0, energyLowCount = 0, portCount = 0;
    float tamingEatLength = 1.5f;  // seconds, until the clips come
    int mateFoundCount = 0, mateReplyCount = 0, tamingEatCount = 0, tamingCount = 0;
    int animalMountCount = 0, woodBuildCount = 0;

private:
    bool isDay_ = true;
};

}  // namespace fp
