/*
 * Queues input events in two containers, one ordered by time and one in push order, and Poll
 * empties what is due into the caller's list. The shorthands all end in Push, so they carry no
 * time, and returning *this lets calls be chained.
 */
#include "engine/platform/ScriptedInput.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace fp {

ScriptedInput& ScriptedInput::At(double time, InputEvent event) {
    // NaN has no place in an ordering, so as a key it would break the multimap's sorting.
    if (std::isnan(time)) {
        Log::Warning("ScriptedInput::At: event with a NaN time dropped");
        return *this;
    }
    timed_.emplace(time, std::move(event));
    return *this;
}

ScriptedInput& ScriptedInput::Push(InputEvent event) {
    pushed_.push_back(std::move(event));
    return *this;
}

ScriptedInput& ScriptedInput::TouchDown(int fingerId, Vector2 position) {
    return Push(TouchDownEvent{fingerId, position});
}
ScriptedInput& ScriptedInput::TouchMove(int fingerId, Vector2 position) {
    return Push(TouchMoveEvent{fingerId, position});
}
ScriptedInput& ScriptedInput::TouchUp(int fingerId, Vector2 position) {
    return Push(TouchUpEvent{fingerId, position});
}
ScriptedInput& ScriptedInput::TouchCancel(int fingerId, Vector2 position) {
    return Push(TouchCancelEvent{fingerId, position});
}
ScriptedInput& ScriptedInput::MouseMove(Vector2 position) {
    return Push(MouseMoveEvent{position});
}
ScriptedInput& ScriptedInput::MouseDown(int button) {
    return Push(MouseButtonDownEvent{button});
}
ScriptedInput& ScriptedInput::MouseUp(int button) {
    return Push(MouseButtonUpEvent{button});
}
ScriptedInput& ScriptedInput::MouseScroll(Vector2 delta) {
    return Push(MouseScrollEvent{delta});
}
ScriptedInput& ScriptedInput::KeyDown(KeyCode key) {
    return Push(KeyDownEvent{key});
}
ScriptedInput& ScriptedInput::KeyUp(KeyCode key) {
    return Push(KeyUpEvent{key});
}
ScriptedInput& ScriptedInput::TypeText(std::string_view text) {
    // One call may queue several events, and Pending counts each piece.
    for (const TextTypedEvent& piece : TextTypedEvent::Pieces(text)) Push(piece);
    return *this;
}

void ScriptedInput::Poll(double unscaledTime, std::vector<InputEvent>& out) {
    // upper_bound includes events at exactly the poll time: with events at 1.0, 1.0 and 2.0,
    // Poll(1.0) hands out the first two and keeps the third. A NaN time releases no timed events,
    // but pushed ones still go out.
    const auto due = std::isnan(unscaledTime) ? timed_.begin() : timed_.upper_bound(unscaledTime);
    for (auto it = timed_.begin(); it != due; ++it) out.push_back(std::move(it->second));
    timed_.erase(timed_.begin(), due);
    for (InputEvent& event : pushed_) out.push_back(std::move(event));
    pushed_.clear();
}

}  // namespace fp
