#pragma once
// Where the game's analytics go: one line per event in a local file, with its time. Nothing is
// sent anywhere, and no identifier of the player or the device is made or written.
#include <functional>
#include <string>

namespace fp {

class AnalyticsLog {
public:
    static AnalyticsLog& Shared();

    // Empty: events are dropped.
    void SetFile(std::string path) { path_ = std::move(path); }
    const std::string& file() const { return path_; }
    // `event` and `detail` are written as one JSON line.
    void Record(const std::string& event, const std::string& detail = {});

private:
    std::string path_;
};

// The social analytics service, local: initialising and app activations are recorded in the
// analytics log.
class SocialAnalytics {
public:
    static SocialAnalytics& Shared();

    bool IsInitialized() const { return initialized_; }
    // Completes at once; the callback runs before this returns.
    void Initialize(const std::function<void()>& onDone);
    void LogAppActivation();
    // Back to process start (tests).
    void Reset() { initialized_ = false; }

private:
    bool initialized_ = false;
};

}  // namespace fp
