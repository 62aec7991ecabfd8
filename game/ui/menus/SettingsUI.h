#pragma once
// The settings page: owner of the music and sound-effect volumes. For now it loads the stored
// volumes and raises its change events; the page's sliders and quality toggles come with the
// settings work.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace fp {

class SettingsUI : public Component {
public:
    Event<void(float)> OnSfxChanged;
    Event<void(float)> OnMusicChanged;

    // Reads the stored volumes ("sfxKey", default 1; "musicKey", default 0.8).
    void Init();
    float GetSfxVolume() const { return sfxVolume_; }
    float GetMusicVolume() const { return musicVolume_; }
    // What the sliders will call: stores the value and raises the event.
    void SetSfxVolume(float volume);
    void SetMusicVolume(float volume);

    int initCount = 0;

private:
    float sfxVolume_ = 1;
    float musicVolume_ = 0.8f;
};

}  // namespace fp
