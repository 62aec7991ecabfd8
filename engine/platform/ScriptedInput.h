#pragma once
// An input source that replays events from code: tests, demos and scripted play. Events queued
// with At are handed out by the first poll at or after their time, in time order (equal times
// keep their queueing order). Pushed events go out with the next poll, after the timed ones due.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/KeyCode.h"

namespace fp {

class ScriptedInput : public InputSource {
public:
    // A NaN time is refused with a warning.
    ScriptedInput& At(double time, InputEvent event);
    ScriptedInput& Push(InputEvent event);

    // Shorthands that Push.
    ScriptedInput& TouchDown(int fingerId, Vector2 position);
    ScriptedInput& TouchMove(int fingerId, Vector2 position);
    ScriptedInput& TouchUp(int fingerId, Vector2 position);
    ScriptedInput& TouchCancel(int fingerId, Vector2 position);
    ScriptedInput& MouseMove(Vector2 position);
    ScriptedInput& MouseDown(int button);
    ScriptedInput& MouseUp(int button);
    ScriptedInput& MouseScroll(Vector2 delta);
    ScriptedInput& KeyDown(KeyCode key);
    ScriptedInput& KeyUp(KeyCode key);
    ScriptedInput& TypeText(std::string_view text);

    void Poll(double unscaledTime, std::vector<InputEvent>& out) override;

    // Events not handed out yet, timed and pushed.
    std::size_t Pending() const { return timed_.size() + pushed_.size(); }

private:
    std::multimap<double, InputEvent> timed_;  // multimap keeps insertion order for equal keys
    std::vector<InputEvent> pushed_;
};

}  // namespace fp
