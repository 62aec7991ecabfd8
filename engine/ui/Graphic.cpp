/*
 * Looks up the graphic's rect and canvas afresh on each call, so components added or moved later
 * are picked up without any refresh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace fp {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Rect Graphic::ScreenRect() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->ScreenRect() : Rect();
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace fp
