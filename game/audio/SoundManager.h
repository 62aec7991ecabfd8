#pragma once
// Music and interface sounds. For now it keeps the volumes, the day flag, the mute state and
// which music should play; the clips and sources come with the sound work.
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
    bool IsDay() const { return isDay_; }
    void SetIsDay(bool day) { isDay_ = day; }

    float sfxVolume = 1;
    float musicVolume = 0.8f;
    bool muted = false;
    std::string music;  // "menu", "game" or empty

private:
    bool isDay_ = true;
};

}  // namespace fp
