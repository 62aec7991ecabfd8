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
    bool IsDay() const { return isDay_; }
    void SetIsDay(bool day) { isDay_ = day; }

    float sfxVolume = 1;
    float musicVolume = 0.8f;
    bool muted = false;
    std::string music;  // "menu", "game" or empty
    int buttonTapCount = 0, energyLowCount = 0, portCount = 0;

private:
    bool isDay_ = true;
};

}  // namespace fp
