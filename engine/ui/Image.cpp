/*
 * Keeps the fill amount in range and fits the sprite's aspect into the graphic's rect.
 */
#include "engine/ui/Image.h"

namespace fp {

void Image::SetFillAmount(float amount) {
    // NaN fails the first comparison and so takes the 0 branch.
    fillAmount_ = amount >= 0 ? (amount <= 1 ? amount : 1.0f) : 0.0f;
}

Rect Image::DrawRect() const {
    const Rect rect = ScreenRect();
    if (!preserveAspect || !(sprite.size.x > 0 && sprite.size.y > 0) || !(rect.height > 0)) {
        return rect;
    }
    const float spriteAspect = sprite.size.x / sprite.size.y;
    const float rectAspect = rect.width / rect.height;
    Vector2 fitted = rect.Size();
    // A 200x100 sprite in a 100x100 rect has aspect 2 against 1, so it keeps the width and gets
    // height 100 / 2 = 50, centred.
    if (spriteAspect > rectAspect) {
        fitted.y = rect.width / spriteAspect;
    } else {
        fitted.x = rect.height * spriteAspect;
    }
    return Rect(rect.Center() - fitted * 0.5f, fitted);
}

}  // namespace fp
