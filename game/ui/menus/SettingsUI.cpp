#include "game/ui/menus/SettingsUI.h"

#include "engine/platform/Preferences.h"

namespace fp {

void SettingsUI::Init() {
    ++initCount;
    sfxVolume_ = Preferences::Shared().GetFloat("sfxKey", 1.0f);
    musicVolume_ = Preferences::Shared().GetFloat("musicKey", 0.8f);
}

void SettingsUI::SetSfxVolume(float volume) {
    sfxVolume_ = volume;
    Preferences::Shared().SetFloat("sfxKey", volume);
    Preferences::Shared().Save();
    OnSfxChanged.Invoke(volume);
}

void SettingsUI::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    Preferences::Shared().SetFloat("musicKey", volume);
    Preferences::Shared().Save();
    OnMusicChanged.Invoke(volume);
}

}  // namespace fp
