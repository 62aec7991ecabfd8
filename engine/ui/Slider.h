#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider's rect.
// It places an optional fill rect (stretched from the start to the value) and handle rect (at
// the value) by their anchors, so they follow the value in any layout.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace fp {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };

    // Raised when the value changes, with the new value.
    Event<void(float)> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // The value is clamped (and rounded) again, notifying when it changes.
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    float value() const { return value_; }
    // Clamped into the range, rounded with whole numbers; NaN is ignored.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    PointerEventMask HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | kBeginDrag | kDrag;
    }
    bool WantsImmediateDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;
    void SetFromPointer(Vector2 screenPosition);
    void RefreshVisuals();

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::kLeftToRight;
    float value_ = 0;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace fp
