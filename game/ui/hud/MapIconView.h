#pragma once
// Draws a map icon entity (the minimap's or the full map's) with the image on it: the icon's
// sprite at the icon's size, and, on the minimap, where the map placed it.
#include "engine/core/Component.h"

namespace fp {

class MapIconView : public Component {
public:
    // Off: the full map places the icon itself, once.
    bool followsIcon = true;

protected:
    void OnStart() override { Apply(); }
    void OnLateFrame() override { Apply(); }

private:
    void Apply();
};

}  // namespace fp
