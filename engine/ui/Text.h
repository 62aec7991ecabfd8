#pragma once
// A line or block of text drawn in its rect. With best fit the renderer picks the largest font
// size between minSize and maxSize at which the text fits the rect. Texts do not take pointers
// unless asked, so a label never blocks the button under it.
#include <string>

#include "engine/ui/Graphic.h"

namespace fp {

class Text : public Graphic {
public:
    enum class Alignment {
        kUpperLeft, kUpperCenter, kUpperRight,
        kMiddleLeft, kMiddleCenter, kMiddleRight,
        kLowerLeft, kLowerCenter, kLowerRight,
    };

    Text() { raycastTarget = false; }

    std::string text;
    std::string font;  // a font name for the renderer; empty is its default font
    int fontSize = 14;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Alignment alignment = Alignment::kUpperLeft;
};

}  // namespace fp
