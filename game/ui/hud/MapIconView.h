#pragma once
// Draws a minimap icon entity with the image on it: the icon's sprite at the icon's size, where
// the map placed it. The map moves the icon after the late ticks; the image follows a frame on.
#include "engine/core/Component.h"

namespace fp {

class MapIconView : public Component {
protected:
    void OnStart() override { Apply(); }
    void OnLateFrame() override { Apply(); }

private:
    void Apply();
};

}  // namespace fp
