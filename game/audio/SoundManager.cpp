#include "game/audio/SoundManager.h"

namespace fp {

void SoundManager::Init(float sfx, float musicVolumeValue) {
    sfxVolume = sfx;
    musicVolume = musicVolumeValue;
}

}  // namespace fp
