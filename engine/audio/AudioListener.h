#pragma once
// The ears of the scene, usually on the main camera: spatial sources are attenuated by their
// distance to it. The first enabled listener is the one that hears; without one the mix is
// silent (playback still advances).
#include "engine/core/Component.h"

namespace fp {

class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace fp
