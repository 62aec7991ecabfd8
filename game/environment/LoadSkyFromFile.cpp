/*
 * Falls back to the scene's main sky, then loads the text into it.
 */
#include "game/environment/LoadSkyFromFile.h"

#include "engine/core/Scene.h"
#include "engine/sky/SkyClock.h"

namespace fp {

void LoadSkyFromFile::OnStart() {
    if (!sky) sky = SkyClock::Main(scene());
    if (sky && textAsset) sky->Load(*textAsset);
}

}  // namespace fp
