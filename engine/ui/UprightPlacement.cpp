/*
 * Swaps a RectTransform between two stored layouts as its canvas becomes taller than wide or turns
 * back. Whether wide_ holds a value is the state: it is filled exactly while the upright place is
 * applied, so repeated calls to Follow change nothing until the orientation does.
 */
#include "engine/ui/UprightPlacement.h"

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace fp {

namespace {

RectTransform* RectOf(Entity& entity) {
    return entity.GetComponent<RectTransform>();
}

}  // namespace

void UprightPlacement::Set(Vector2 anchor, Vector2 position, Vector2 size) {
    upright_ = {anchor, anchor, {0.5f, 0.5f}, position, size};
    RectTransform* rect = RectOf(entity());
    // Already upright, Follow would see no change and return, so a new place must be applied here.
    if (wide_ && rect) Apply(*rect, *upright_);
    Follow();
}

void UprightPlacement::Apply(RectTransform& rect, const Place& place) {
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
}

void UprightPlacement::Follow() {
    RectTransform* rect = RectOf(entity());
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || !upright_) return;
    const Vector2 screen = canvas->size();
    const bool upright = screen.y > screen.x;
    // A 1080 by 1920 canvas with wide_ empty goes on; a square one counts as wide.
    if (upright == wide_.has_value()) return;
    if (upright) {
        wide_ = Place{rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition,
                      rect->sizeDelta};
    }
    Apply(*rect, upright ? *upright_ : *wide_);
    if (!upright) wide_.reset();
}

}  // namespace fp
