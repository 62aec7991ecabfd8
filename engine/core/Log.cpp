/*
 * Sends messages at or above a minimum level to one destination: the installed sink, or stderr
 * when there is none. LogCapture swaps its own sink in and puts the former one back at the end, so
 * nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace fp {
namespace {

struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::kInfo;
};

LogState& State() {
    // Built on first use, so logging also works from static initialisers in other files.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::kInfo: return "info";
        case LogLevel::kWarning: return "warning";
        case LogLevel::kError: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level < state.minimum) return;
    if (state.sink) {
        state.sink(level, message);
        return;
    }
    // A string_view need not end in a null byte, so its length is passed along with the pointer.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const Line& line : lines_) count += line.level == level ? 1 : 0;
    return count;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Line& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace fp
