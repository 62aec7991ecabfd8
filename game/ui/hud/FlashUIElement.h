#pragma once
// A line (or badge image) that flashes: Flash shows it, fades its text or image out and in
// `loops` times, each fade taking `duration` seconds, then hides it. Runs on real time unless told
// otherwise, so a message still flashes while the game is paused.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace fp {

class FlashUIElement : public Component {
public:
    bool isTimeScaleIndependent = true;

    // An empty text keeps the current one; an unset sprite keeps the image's.
    void Flash(float duration, int loops, const std::string& text, const Sprite& sprite = {});
    bool IsFlashing() const { return seq_.IsActive(); }

protected:
    void OnDisable() override { seq_.Kill(); }

private:
    Sequence seq_;
};

}  // namespace fp
