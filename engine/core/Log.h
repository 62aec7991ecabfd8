#pragma once
// The engine's log: one process-wide sink, stderr by default. Tests swap in a capturing sink to
// assert on warnings. Messages are built from any streamable values: Log::Warning("x=", x).
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

enum class LogLevel { kInfo, kWarning, kError };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <typename... Parts>
    static void Info(const Parts&... parts) { Write(LogLevel::kInfo, Join(parts...)); }
    template <typename... Parts>
    static void Warning(const Parts&... parts) { Write(LogLevel::kWarning, Join(parts...)); }
    template <typename... Parts>
    static void Error(const Parts&... parts) { Write(LogLevel::kError, Join(parts...)); }

    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Messages below this level are dropped (the game defaults to kInfo).
    static void SetMinimumLevel(LogLevel level);

private:
    template <typename... Parts>
    static std::string Join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

// Collects log lines while alive; restores the previous sink when it goes out of scope.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace fp
