/*
 * Reads a text script of timed touches, keys and typing and plays it back as input events.
 * ReadInputScriptFile loads the file, ParseInputScript turns its lines into commands stamped with
 * absolute times, and ScriptPlayer hands out the commands that are due at each Poll. The parser's
 * clock never runs backwards, so the commands come out in time order, and the player relies on
 * that to walk them with a single index. Widget names are looked up at playback, not while
 * parsing.
 */
#include "app/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>

#include "app/PlainNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace fp::app {
namespace {

// How long a tap or a key press is held. It also moves the script's clock on, so the next line
// starts after the release.
constexpr double kTapSeconds = 0.1;
// A drag is one down, this many moves and one up, 14 events in all.
constexpr int kDragSteps = 12;

bool ToNumber(const std::string& word, double& out) {
    return ParsePlainDecimal(word, out);
}

// A screen coordinate: plain decimal that a float holds.
bool ToCoordinate(const std::string& word, float& out) {
    double value = 0;
    // The range is checked before the cast, because converting a double that lies outside float's
    // range is undefined. A 40-digit number is refused here, as float ends near 3.4e38.
    if (!ToNumber(word, value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// A cursor over the words of one line. at starts at 1 because word 0 is the verb; the readers
// below move it past what they take, so leftover words can be noticed.
struct LineReader {
    std::vector<std::string> words;
    std::size_t at = 1;
    bool More() const { return at < words.size(); }
};

}  // namespace

// Commands are appended to out as lines are read, so after a failure it still holds those of the
// earlier lines. Use it only when the answer is true.
bool ParseInputScript(std::string_view text, std::vector<ScriptCommand>& out, std::string& error) {
    // Editors on some systems start UTF-8 files with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::istringstream lines{std::string(text)};
    std::string raw;
    double now = 0;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        // The comment is cut off before anything else looks at the line, so a # ends typed text as
        // well. Without a #, find gives npos and substr keeps the whole line.
        const std::string line = raw.substr(0, raw.find('#'));
        std::istringstream split(line);
        LineReader r;
        for (std::string w; split >> w;) r.words.push_back(w);
        if (r.words.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        const std::string& verb = r.words[0];
        ScriptCommand base;
        base.line = lineNumber;

        // The optional trailing "finger N", N one digit.
        auto readFinger = [&](ScriptCommand& c) {
            // Without the word "finger" the command keeps its default finger. The final check
            // makes this reader refuse leftover words, so it has to run last on a line.
            if (r.More() && r.words[r.at] == "finger") {
                if (r.at + 1 >= r.words.size()) return false;
                const std::string& n = r.words[r.at + 1];
                if (n.size() != 1 || n[0] < '0' || n[0] > '9') return false;
                c.finger = n[0] - '0';
                r.at += 2;
            }
            return !r.More();
        };
        // "X Y" or "@Widget"; `optional` allows neither.
        auto readPlace = [&](ScriptCommand& c, bool optional) {
            // words come from >>, so none is empty and [0] is fine to read. A lone @ names no
            // widget and is refused.
            if (r.More() && r.words[r.at][0] == '@') {
                c.widget = r.words[r.at++].substr(1);
                return !c.widget.empty();
            }
            float x = 0, y = 0;
            if (r.at + 1 < r.words.size() && ToCoordinate(r.words[r.at], x) &&
                ToCoordinate(r.words[r.at + 1], y)) {
                c.point = Vector2{x, y};
                r.at += 2;
                return true;
            }
            // Nothing is consumed here, so a half-given place is still caught: for "up 100" this
            // answers true, then readFinger finds "100" left over and the line fails.
            return optional;
        };
        auto push = [&](ScriptCommand c, ScriptCommand::Kind kind, double time) {
            c.kind = kind;
            c.time = time;
            out.push_back(std::move(c));
        };

        if (verb == "wait" || verb == "at") {
            double seconds = 0;
            if (r.words.size() != 2 || !ToNumber(r.words[1], seconds) || seconds < 0) {
                return fail(verb + " takes a number of seconds, 0 or more");
            }
            // wait counts from the current time, at from the start of the script. An at that lies
            // in the past is held at the current time: after "wait 2", "at 1" stays at 2 and "at
            // 5" moves to 5. This keeps the times in order.
            now = verb == "wait" ? now + seconds : std::max(now, seconds);
            if (!std::isfinite(now)) return fail("the script's time runs past any number");
        } else if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
            ScriptCommand c = base;
            // Only up may leave out its place; the player then uses the finger's last position.
            if (!readPlace(c, verb == "up") || !readFinger(c)) {
                return fail(verb + " takes X Y or @Widget, then optionally finger N");
            }
            if (verb == "down") push(c, ScriptCommand::Kind::kTouchDown, now);
            if (verb == "move") push(c, ScriptCommand::Kind::kTouchMove, now);
            if (verb == "up") push(c, ScriptCommand::Kind::kTouchUp, now);
            if (verb == "tap") {
                push(c, ScriptCommand::Kind::kTouchDown, now);
                now += kTapSeconds;
                push(c, ScriptCommand::Kind::kTouchUp, now);
            }
        } else if (verb == "drag") {
            const char* usage = "drag takes X1 Y1 X2 Y2 SECONDS, then optionally finger N";
            float v[4];
            double seconds = 0;
            // The size test comes first, so words 1 to 5 exist when they are read. More words may
            // follow, for the finger.
            if (r.words.size() < 6 || !ToNumber(r.words[5], seconds) || seconds < 0) {
                return fail(usage);
            }
            for (std::size_t i = 0; i < 4; ++i) {
                if (!ToCoordinate(r.words[i + 1], v[i])) return fail(usage);
            }
            r.at = 6;
            ScriptCommand c = base;
            if (!readFinger(c)) return fail(usage);
            // Checked before the first push, so that no command gets an infinite time.
            if (!std::isfinite(now + seconds)) {
                return fail("the script's time runs past any number");
            }
            const Vector2 from{v[0], v[1]}, to{v[2], v[3]};
            c.point = from;
            push(c, ScriptCommand::Kind::kTouchDown, now);
            // Steps run from 1 to 12, as the down already covers the start. "drag 0 0 120 60 1.2"
            // moves to about (10, 5) after 0.1 s, and the last step has t = 1, which puts it on
            // the end point at the end time, just ahead of the up.
            for (int i = 1; i <= kDragSteps; ++i) {
                const float t = static_cast<float>(i) / kDragSteps;
                c.point = from + (to - from) * t;
                push(c, ScriptCommand::Kind::kTouchMove, now + seconds * t);
            }
            now += seconds;
            push(c, ScriptCommand::Kind::kTouchUp, now);
        } else if (verb == "key") {
            if (r.words.size() != 3) return fail("key takes down, up or press and a key name");
            ScriptCommand c = base;
            c.key = KeyCodeFromName(r.words[2]);
            if (c.key == KeyCode::kNone) return fail("no key is called " + r.words[2]);
            const std::string& how = r.words[1];
            if (how == "down") {
                push(c, ScriptCommand::Kind::kKeyDown, now);
            } else if (how == "up") {
                push(c, ScriptCommand::Kind::kKeyUp, now);
            } else if (how == "press") {
                push(c, ScriptCommand::Kind::kKeyDown, now);
                now += kTapSeconds;
                push(c, ScriptCommand::Kind::kKeyUp, now);
            } else {
                return fail("key takes down, up or press, not " + how);
            }
        } else if (verb == "type") {
            ScriptCommand c = base;
            // The verb is the line's first word, so the first "type" found is the verb itself. One
            // separator after it is skipped and further leading spaces are typed. The min matters
            // for a bare "type", where start + 1 lies past the end and substr would throw.
            const std::size_t start = line.find("type") + 4;
            c.text = line.substr(std::min(line.size(), start + 1));
            while (!c.text.empty() && (c.text.back() == ' ' || c.text.back() == '\r')) c.text.pop_back();
            push(c, ScriptCommand::Kind::kText, now);
        } else {
            return fail("unknown command " + verb);
        }
    }
    return true;
}

// text is replaced once the file is open, and after a failed read it may hold only part of the
// file.
bool ReadInputScriptFile(const std::string& path, std::string& text, std::string& error) {
    // O_NONBLOCK keeps the open from hanging on a named pipe that has no writer; the regular-file
    // check below then turns such a path down.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "the script " + path + " cannot be read: " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        error = "the script " + path + " is not a regular file";
        // A file of exactly kMaxScriptBytes is accepted. This check refuses a large file before
        // any of it is read, while the loop below counts the bytes that really arrive.
        ok = false;
    } else if (ok && static_cast<std::uintmax_t>(info.st_size) > kMaxScriptBytes) {
        error = "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                " MiB";
        ok = false;
    }
    text.clear();
    // Read one byte past the limit, so a file that grows meanwhile is still caught.
    char buffer[65536];
    while (ok) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // A signal can interrupt a read before any data arrives; that is no failure, so the read
        // is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = "the script " + path + " cannot be read: " + std::strerror(errno);
            ok = false;
        } else if (got == 0) {
            break;
        } else if (text.size() + static_cast<std::size_t>(got) > kMaxScriptBytes) {
            // The chunk is refused before it is appended, so text never grows past the limit.
            error = "the script " + path + " is larger than " +
                    std::to_string(kMaxScriptBytes >> 20) + " MiB";
            ok = false;
        } else {
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(fd);
    return ok;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, const Scene& scene)
    : commands_(std::move(commands)), scene_(scene) {}

// A fixed point wins, then the widget's centre at this moment, then the last place this finger
// was. A finger with no earlier position gets (0, 0). nullopt is answered only for a widget that
// is not found or has no RectTransform.
std::optional<Vector2> ScriptPlayer::Place(const ScriptCommand& command) {
    if (command.point) return command.point;
    if (!command.widget.empty()) {
        Entity* entity = scene_.Find(command.widget);
        RectTransform* rect = entity ? entity->GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr) {
            Log::Warning("script line ", command.line, ": no widget ", command.widget,
                         " on screen; the event is skipped");
            return std::nullopt;
        }
        return rect->ScreenRect().Center();
    }
    for (const auto& [finger, position] : lastPositions_) {
        if (finger == command.finger) return position;
    }
    return Vector2{0, 0};
}

// Hands out every command that has come due, in script order, and each one once. If a whole tap
// falls between two polls, its down and up arrive together in the same call.
void ScriptPlayer::Poll(double unscaledTime, std::vector<InputEvent>& out) {
    using Kind = ScriptCommand::Kind;
    // The small margin absorbs rounding in summed frame times: adding 0.1 ten times gives just
    // under 1, and a command at 1 should still go out on that frame.
    while (next_ < commands_.size() && commands_[next_].time <= unscaledTime + 1e-9) {
        const ScriptCommand& c = commands_[next_++];
        switch (c.kind) {
            case Kind::kTouchDown:
            case Kind::kTouchMove:
            case Kind::kTouchUp: {
                const std::optional<Vector2> place = Place(c);
                // Leaves the switch, not the loop: this event is dropped, the finger's last
                // position stays as it was, and later commands still run.
                if (!place) break;
                bool known = false;
                // Keeps one entry per finger, updated in place. Entries stay after an up, so a
                // later up without a place can still find one.
                for (auto& [finger, position] : lastPositions_) {
                    if (finger == c.finger) position = *place, known = true;
                }
                if (!known) lastPositions_.push_back({c.finger, *place});
                if (c.kind == Kind::kTouchDown) out.push_back(TouchDownEvent{c.finger, *place});
                if (c.kind == Kind::kTouchMove) out.push_back(TouchMoveEvent{c.finger, *place});
                if (c.kind == Kind::kTouchUp) out.push_back(TouchUpEvent{c.finger, *place});
                break;
            }
            case Kind::kKeyDown: out.push_back(KeyDownEvent{c.key}); break;
            case Kind::kKeyUp: out.push_back(KeyUpEvent{c.key}); break;
            case Kind::kText:
                // One type command may become several events, since Pieces splits the text; they
                // all go out in the same poll, in order.
                for (const TextTypedEvent& piece : TextTypedEvent::Pieces(c.text)) {
                    out.push_back(piece);
                }
                break;
        }
    }
}

}  // namespace fp::app
