#pragma once
// A sprite, or a plain colour when no sprite is set, drawn in its rect. A filled image shows
// only the part given by its fill amount, growing from the fill origin.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace fp {

class Image : public Graphic {
public:
    enum class Type { kSimple, kFilled };
    enum class FillMethod { kHorizontal, kVertical, kRadial360 };
    // fillOrigin values, per fill method.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;             // horizontal
    static constexpr int kOriginBottom = 0, kOriginTop = 1;             // vertical
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    Sprite sprite;
    Type type = Type::kSimple;
    FillMethod fillMethod = FillMethod::kHorizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial fills
    // Draws the sprite at its own aspect, centred and as large as fits in the rect.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped into 0..1; NaN reads as 0.
    void SetFillAmount(float amount);

    // The rect the sprite is drawn in: the screen rect, or its aspect-fitted part.
    Rect DrawRect() const;

private:
    float fillAmount_ = 1;
};

}  // namespace fp
