#include "app/InputRecorder.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

#include "engine/platform/KeyCode.h"

namespace fp::app {
namespace {

// Nine decimals give back the very float on screens of any size, so a replay pushes the stick
// exactly as far.
std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9f", value);
    return text;
}

// Six decimals rounded down: never later than the frame it came on, and frames are far more
// than a microsecond apart, so never as early as the frame before.
std::string TimeOf(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", std::floor(seconds * 1e6) / 1e6);
    return text;
}

std::string Touch(const char* verb, int finger, Vector2 at) {
    return std::string(verb) + " " + Number(at.x) + " " + Number(at.y) + " finger " +
           std::to_string(finger) + "\n";
}

// A script's text runs to the end of its line, so a line break cannot be typed; those are left out.
std::string OneLine(std::string_view text) {
    std::string line;
    for (char c : text)
        if (c != '\n' && c != '\r') line += c;
    return line;
}

}  // namespace

std::string ScriptLinesFor(const std::vector<InputEvent>& events, double unscaledTime,
                           double& lastTime) {
    std::string lines;
    for (const InputEvent& event : events) {
        std::string line = std::visit(
            [](const auto& e) -> std::string {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, TouchDownEvent>) return Touch("down", e.fingerId, e.position);
                if constexpr (std::is_same_v<E, TouchMoveEvent>) return Touch("move", e.fingerId, e.position);
                if constexpr (std::is_same_v<E, TouchUpEvent> || std::is_same_v<E, TouchCancelEvent>)
                    return Touch("up", e.fingerId, e.position);
                if constexpr (std::is_same_v<E, KeyDownEvent>)
                    return "key down " + std::string(KeyCodeName(e.key)) + "\n";
                if constexpr (std::is_same_v<E, KeyUpEvent>)
                    return "key up " + std::string(KeyCodeName(e.key)) + "\n";
                if constexpr (std::is_same_v<E, TextTypedEvent>) {
                    const std::string text = OneLine(e.text());
                    return text.empty() ? std::string{} : "type " + text + "\n";
                }
                return {};
            },
            event);
        if (line.empty()) continue;
        if (unscaledTime != lastTime) {
            lines += "at " + TimeOf(unscaledTime) + "\n";
            lastTime = unscaledTime;
        }
        lines += line;
    }
    return lines;
}

InputRecorder::InputRecorder(InputSource* inner, const std::string& path)
    : inner_(inner), file_(std::fopen(path.c_str(), "w")) {
    if (file_) std::fputs("# Recorded input: replay with --script.\n", file_);
}

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

void InputRecorder::Poll(double unscaledTime, std::vector<InputEvent>& out) {
    if (!inner_) return;
    fresh_.clear();
    inner_->Poll(unscaledTime, fresh_);
    if (file_ && !fresh_.empty()) {
        const std::string lines = ScriptLinesFor(fresh_, unscaledTime, lastTime_);
        std::fputs(lines.c_str(), file_);
    }
    out.insert(out.end(), fresh_.begin(), fresh_.end());
}

}  // namespace fp::app
