#pragma once
// The quest-title line: Show fades the old title out to transparent black and the new one in to
// opaque white, each half taking `duration` / 2 seconds (real time unless told otherwise).
#include <string>

#include "engine/core/Component.h"

namespace fp {

class FadingText : public Component {
public:
    float duration = 1;
    bool isTimeScaleIndependent = true;

    void Show(const std::string& msg);
};

}  // namespace fp
