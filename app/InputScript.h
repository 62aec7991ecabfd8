#pragma once
// Timed input for looking at the game: a text file of events at game times, replayed as if a
// finger and a keyboard did them. One command per line; '#' starts a comment.
//
//   wait S                 later commands happen S seconds after the current time
//   at S                   later commands happen at S seconds of game time (never earlier)
//   down X Y [finger N]    a finger touches screen pixel (X, Y), origin bottom-left
//   down @Widget [finger N]  ... at the centre of the named entity's rect ("Canvas/Play")
//   move X Y | move @Widget [finger N]
//   up [X Y | @Widget] [finger N]   lifts the finger (where it last was when no place is given)
//   tap X Y | tap @Widget [finger N]   down, then up 0.1 s later; the time moves on by 0.1 s
//   drag X1 Y1 X2 Y2 S [finger N]      down, moves over S seconds, up; the time moves on by S
//   key down NAME | key up NAME | key press NAME   keys by name ("W", "Space", "Escape");
//                          press is down, then up 0.1 s later; the time moves on by 0.1 s
//   type TEXT              typed text (the rest of the line)
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/KeyCode.h"

namespace fp {
class Scene;
}

namespace fp::app {

struct ScriptCommand {
    enum class Kind { kTouchDown, kTouchMove, kTouchUp, kKeyDown, kKeyUp, kText };
    double time = 0;
    Kind kind = Kind::kTouchDown;
    int finger = 0;
    std::optional<Vector2> point;  // none: a widget's centre, or (for up) the last position
    std::string widget;
    KeyCode key = KeyCode::kNone;
    std::string text;
    int line = 0;
};

// False with `error` naming the line for a command it cannot read. Numbers are plain decimal
// (no exponent, sign other than '-', hexadecimal or blank); times stay finite; fingers are 0-9.
// A UTF-8 byte-order mark at the start is skipped.
bool ParseInputScript(std::string_view text, std::vector<ScriptCommand>& out, std::string& error);

// Reads a script: only a regular file of at most kMaxScriptBytes (a folder, a device or a pipe
// that never ends are refused). False with `error` set.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
bool ReadInputScriptFile(const std::string& path, std::string& text, std::string& error);

// Replays parsed commands as an input source. Widget names are looked up when their command is
// due, so they find widgets built after the start; one that is missing is skipped with a warning.
class ScriptPlayer final : public InputSource {
public:
    ScriptPlayer(std::vector<ScriptCommand> commands, const Scene& scene);
    void Poll(double unscaledTime, std::vector<InputEvent>& out) override;
    bool finished() const { return next_ >= commands_.size(); }

private:
    std::optional<Vector2> Place(const ScriptCommand& command);

    std::vector<ScriptCommand> commands_;
    const Scene& scene_;
    std::size_t next_ = 0;
    std::vector<std::pair<int, Vector2>> lastPositions_;
};

// Hands out the events of several sources in turn: the window's devices, then a script.
class MergedInput final : public InputSource {
public:
    void Add(InputSource* source) { sources_.push_back(source); }
    void Poll(double unscaledTime, std::vector<InputEvent>& out) override {
        for (InputSource* source : sources_) source->Poll(unscaledTime, out);
    }

private:
    std::vector<InputSource*> sources_;
};

}  // namespace fp::app
