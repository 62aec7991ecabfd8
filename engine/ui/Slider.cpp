/*
 * Turns a value, or a pointer position along the slider's rect, into a constrained number and into
 * the anchors of the fill and handle. Value changes pass through Set, which constrains, stores,
 * redraws and then notifies; pointer input reaches it by way of SetFromPointer and
 * SetNormalizedValue. Direction affects only how positions map to the fraction and back, not the
 * value itself.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace fp {
namespace {

bool IsReversed(Slider::Direction d) {
    return d == Slider::Direction::kRightToLeft || d == Slider::Direction::kTopToBottom;
}
int AxisOf(Slider::Direction d) {
    return d == Slider::Direction::kLeftToRight || d == Slider::Direction::kRightToLeft ? 0 : 1;
}

}  // namespace

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    RefreshVisuals();
}

float Slider::normalizedValue() const {
    if (min_ == max_) return 0;
    return math::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float normalized) {
    Set(min_ + (max_ - min_) * math::Clamp01(normalized), true);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    RefreshVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    RefreshVisuals();
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) { SetFromPointer(event.position); }

float Slider::Constrain(float value) const {
    // The range may run downwards, such as 10 to 0, so the bounds are sorted before clamping.
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    value = math::Clamp(value, lo, hi);
    // In a range of 0.5 to 3.5, the value 3.5 rounds to 4, so the second clamp brings it back to
    // 3.
    return wholeNumbers_ ? math::Clamp(std::round(value), std::ceil(lo), std::floor(hi)) : value;
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    const float constrained = Constrain(value);
    const bool changed = constrained != value_;
    value_ = constrained;
    // Redrawn even when the value is unchanged: widening 0..1 to 0..2 around a value of 1 moves
    // the handle from the end to the middle.
    RefreshVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetFromPointer(Vector2 screenPosition) {
    if (!CanInteract()) return;
    const RectTransform* area = GetComponent<RectTransform>();
    if (area == nullptr) return;
    const Rect rect = area->ScreenRect();
    const int axis = AxisOf(direction_);
    const float length = rect.Size()[axis];
    if (!(length > 0)) return;
    // On a rect 200 pixels wide starting at x 100, a pointer at 150 gives 0.25, or 0.75 when
    // reversed.
    float t = math::Clamp01((screenPosition[axis] - rect.Position()[axis]) / length);
    if (IsReversed(direction_)) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::RefreshVisuals() {
    const int axis = AxisOf(direction_);
    const float t = normalizedValue();
    const bool reversed = IsReversed(direction_);
    if (RectTransform* fill = fill_.Get()) {
        Vector2 min = Vector2::Zero();
        Vector2 max = Vector2::One();
        if (reversed) {
            // At t 0.25 a reversed fill spans 0.75 to 1.
            min[axis] = 1 - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 min = Vector2::Zero();
        Vector2 max = Vector2::One();
        min[axis] = max[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(min, max);
    }
}

}  // namespace fp
