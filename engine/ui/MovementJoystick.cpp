/*
 * Turns a finger's drag or an external push into a raw axis and an output value, and raises the
 * move events. One holder at a time owns the stick: a pointer takes over from an external push,
 * but not the reverse. Every change of axis goes through SetAxis, which keeps raw axis, output and
 * handle in step. The late tick reports the value while held, and otherwise springs the raw axis
 * back and fades the highlight.
 */
#include "engine/ui/MovementJoystick.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/LiveComponents.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fp {

RectTransform* MovementJoystick::handlingArea() const {
    // Once an area has been set, even to null, the entity's own rect is no longer used as a
    // fallback.
    if (areaChosen_) return area_.Get();
    return GetComponent<RectTransform>();
}

void MovementJoystick::SetHandlingArea(RectTransform* area) {
    area_ = area;
    areaChosen_ = true;
    RefreshHandle();
}

void MovementJoystick::SetHandle(RectTransform* handle) {
    handle_ = handle;
    RefreshHandle();
}

void MovementJoystick::SetHighlight(Image* highlight) {
    highlight_ = highlight;
    if (highlight != nullptr) highlight->SetAlpha(isDragging() ? 1.0f : 0.0f);
}

void MovementJoystick::SetExternalAxis(Vector2 axis) {
    if (holder_ == Holder::kPointer || !isActiveAndEnabled()) return;
    // A zero push ends only a hold that an external push began; on an idle stick it does nothing,
    // so it can be sent every frame.
    if (axis.SqrMagnitude() == 0) {
        if (holder_ == Holder::kExternal) Release();
        return;
    }
    const bool starts = holder_ == Holder::kNone;
    holder_ = Holder::kExternal;
    SetAxis(axis);
    if (starts) onMoveStart.Invoke(value_);
}

void MovementJoystick::OnBeginDrag(const PointerEventData& event) {
    if (holder_ == Holder::kPointer) return;  // a second finger on a held stick
    // A finger taking over from the keyboard continues the same drag.
    const bool starts = holder_ == Holder::kNone;
    holder_ = Holder::kPointer;
    // Remembered so that drags and lifts of other fingers are ignored until this one ends.
    pointerId_ = event.pointerId;
    SetAxis(AxisAt(event.position));
    // Raised after SetAxis, so the event carries the new value; a takeover from an external push
    // raises no second start.
    if (starts) onMoveStart.Invoke(value_);
}

void MovementJoystick::OnDrag(const PointerEventData& event) {
    if (holder_ == Holder::kPointer && event.pointerId == pointerId_) {
        SetAxis(AxisAt(event.position));
    }
}

void MovementJoystick::OnEndDrag(const PointerEventData& event) {
    if (holder_ == Holder::kPointer && event.pointerId == pointerId_) Release();
}

void MovementJoystick::OnLateFrame() {
    // Unscaled time keeps the spring and the fade running at real speed when game time is slowed
    // or paused.
    const float seconds = scene().time().unscaledDeltaTime();
    if (isDragging()) {
        onMove.Invoke(value_);
    } else if (raw_.SqrMagnitude() > 0) {
        // Capped at the whole remainder: a long frame must not fling the handle past the centre.
        Vector2 sprung = raw_ - raw_ * std::min(1.0f, seconds * spring);
        // Scaling alone would only approach zero, so a length of 0.01 or less (0.0001 squared)
        // snaps to the centre. At spring 25, a 0.02 s frame removes half of the remainder, and
        // 0.04 s or more removes it all.
        if (sprung.SqrMagnitude() <= 0.0001f) sprung = Vector2::Zero();
        SetAxis(sprung);
    }
    FadeHighlight(seconds);
}

void MovementJoystick::OnEnable() {
    LiveComponents<MovementJoystick>::Join(*this);
}

void MovementJoystick::OnDisable() {
    LiveComponents<MovementJoystick>::Leave(*this);
    // Released before the axis is zeroed, so onMoveEnd still carries the last held value. The axis
    // is then centred at once rather than sprung back.
    if (isDragging()) Release();
    SetAxis(Vector2::Zero());
    if (Image* highlight = highlight_.Get()) highlight->SetAlpha(0);
}

Vector2 MovementJoystick::AxisAt(Vector2 screenPosition) const {
    const RectTransform* area = handlingArea();
    if (area == nullptr) return Vector2::Zero();
    const Rect rect = area->ScreenRect();
    const Vector2 half = rect.Size() * 0.5f;
    // An area with no width or height would divide by zero below, so it reads as a centred stick.
    if (!(half.x > 0 && half.y > 0)) return Vector2::Zero();
    const Vector2 offset = screenPosition - rect.Center();
    // In an area 200 pixels wide, a finger 50 pixels right of the centre gives x = 50 / 100 = 0.5.
    // Results beyond 1 are possible here; SetAxis clamps them.
    return {offset.x / half.x, offset.y / half.y};
}

void MovementJoystick::SetAxis(Vector2 axis) {
    raw_ = Vector2::ClampMagnitude(axis, 1);
    const float length = raw_.Magnitude();
    // Dividing by the length leaves the direction, which the curve's result then scales. Raw (0.3,
    // 0.4) has length 0.5; a squaring curve gives 0.25, so the output is (0.15, 0.2). The test
    // against 0 prevents a division by zero even with a negative dead zone.
    value_ = length > deadZone && length > 0 ? raw_ * (Curve(length) / length) : Vector2::Zero();
    RefreshHandle();
}

void MovementJoystick::Release() {
    // The holder is cleared first, so handlers see the stick as no longer dragged. The axis is
    // left as it was, for the event to report and the late tick to spring back.
    holder_ = Holder::kNone;
    onMoveEnd.Invoke(value_);
}

void MovementJoystick::RefreshHandle() {
    RectTransform* handle = handle_.Get();
    const RectTransform* area = handlingArea();
    if (handle == nullptr || area == nullptr) return;
    // Follows the raw axis, not the output, so the handle still moves inside the dead zone.
    handle->anchoredPosition = Vector2::Scale(raw_, area->size() * 0.5f);
}

void MovementJoystick::FadeHighlight(float seconds) {
    Image* highlight = highlight_.Get();
    if (highlight == nullptr) return;
    const float target = isDragging() ? 1.0f : 0.0f;
    // A full fade takes kHighlightFadeSeconds: a 0.05 s frame moves the alpha by 0.05 / 0.2 =
    // 0.25.
    highlight->SetAlpha(
        math::MoveTowards(highlight->color.a, target, seconds / kHighlightFadeSeconds));
}

}  // namespace fp
