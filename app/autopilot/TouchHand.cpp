/*
 * Turns stick pushes and button requests into touch events appended to the caller's list. The hand
 * remembers which fingers are down and where, so a finger can be lifted at its last place even
 * after its widget has gone. Tap and Hold share one finger: either lifts an earlier hold first,
 * and a new press is refused while a tap is down. EndOfTap has to run before the next press can
 * succeed.
 */
#include "app/autopilot/TouchHand.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace fp::app {

TouchHand::TouchHand(const Scene& scene, std::string stickPath)
    : scene_(scene), stickPath_(std::move(stickPath)) {}

bool TouchHand::Shown(const std::string& widgetPath) const {
    const Entity* entity = scene_.Find(widgetPath);
    return entity && entity->activeInHierarchy() && entity->GetComponent<RectTransform>();
}

bool TouchHand::CentreOf(const std::string& widgetPath, Vector2& centre) const {
    const Entity* entity = scene_.Find(widgetPath);
    if (!entity || !entity->activeInHierarchy()) return false;
    const auto* rect = entity->GetComponent<RectTransform>();
    if (!rect) return false;
    centre = rect->ScreenRect().Center();
    return true;
}

void TouchHand::Steer(Vector2 axis, std::vector<InputEvent>& out) {
    const bool push = axis.SqrMagnitude() > 1e-6f;
    const Entity* stick = scene_.Find(stickPath_);
    const auto* rect =
        stick && stick->activeInHierarchy() ? stick->GetComponent<RectTransform>() : nullptr;
    // A stick that is hidden or gone lifts the finger just as a zero push does.
    if (!push || !rect) {
        if (stickDown_) out.emplace_back(TouchUpEvent{kStickFinger, stickAt_});
        stickDown_ = false;
        return;
    }
    const auto area = rect->ScreenRect();
    const Vector2 centre = area.Center();
    if (axis.Magnitude() > 1) axis = axis.Normalized();
    // On a stick 200 wide, a full push right lands 90 from the centre.
    const Vector2 at{centre.x + axis.x * area.width * 0.5f * kStickReach,
                     centre.y + axis.y * area.height * 0.5f * kStickReach};
    if (!stickDown_) {
        // Down at the centre first: the stick measures from its middle, as a thumb lands there.
        out.emplace_back(TouchDownEvent{kStickFinger, centre});
        stickDown_ = true;
    }
    out.emplace_back(TouchMoveEvent{kStickFinger, at});
    stickAt_ = at;
}

void TouchHand::EndOfTap(std::vector<InputEvent>& out) {
    if (!tapping_) return;
    out.emplace_back(TouchUpEvent{kButtonFinger, buttonAt_});
    tapping_ = false;
}

bool TouchHand::Tap(const std::string& widgetPath, std::vector<InputEvent>& out) {
    Vector2 centre;
    // The lookup comes before Release, so a tap on a missing widget leaves the current hold alone.
    if (tapping_ || !CentreOf(widgetPath, centre)) return false;
    Release(out);
    out.emplace_back(TouchDownEvent{kButtonFinger, centre});
    buttonAt_ = centre;
    tapping_ = true;
    return true;
}

bool TouchHand::Hold(const std::string& widgetPath, std::vector<InputEvent>& out) {
    // Repeating a hold every frame adds no events.
    if (held_ == widgetPath) return true;
    Vector2 centre;
    if (tapping_ || !CentreOf(widgetPath, centre)) return false;
    Release(out);
    out.emplace_back(TouchDownEvent{kButtonFinger, centre});
    buttonAt_ = centre;
    held_ = widgetPath;
    return true;
}

void TouchHand::Release(std::vector<InputEvent>& out) {
    // A tap leaves held_ empty, so its finger is not lifted here but in EndOfTap.
    if (held_.empty()) return;
    out.emplace_back(TouchUpEvent{kButtonFinger, buttonAt_});
    held_.clear();
}

}  // namespace fp::app
