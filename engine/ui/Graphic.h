#pragma once
// Something a UI renderer draws in a rect: the common part of images and texts. The colour is
// the graphic's own; the tint is set by the interactive widget that uses it as its target
// (normal / highlighted / pressed / disabled), so recolouring and tinting never fight.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"

namespace fp {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether pointers can hit it; a hit graphic takes the pointer from everything below it.
    bool raycastTarget = true;

    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // What the renderer uses: colour times tint.
    Color DrawColor() const { return color * tint_; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Null when the entity has no RectTransform; then the graphic has an empty rect.
    RectTransform* rectTransform() const;
    Rect ScreenRect() const;
    Canvas* canvas() const;

private:
    Color tint_ = Color::White();
};

}  // namespace fp
