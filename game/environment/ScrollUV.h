#pragma once
// Slides the main texture of its renderer's own material with game time: running water,
// drifting clouds on a backdrop.
#include "engine/core/Component.h"

namespace fp {

class ScrollUV : public Component {
public:
    float scrollSpeed_X = 0.5f;  // texture offset units per second
    float scrollSpeed_Y = 0.5f;

protected:
    void OnFrame() override;
};

}  // namespace fp
