#pragma once
// Opens web and mail links in the user's default handler. Only http, https and mailto URLs go
// out, as one argv entry and never through a shell. Tests and headless runs set a recorder so
// that nothing is launched.
#include <sys/types.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

class UrlOpener {
public:
    using Recorder = std::function<void(const std::string&)>;

    // False, with a warning, for a refused URL or a launch that failed. Does not wait for the
    // handler; finished handlers are reaped on later calls.
    static bool Open(const std::string& url);
    // An empty recorder launches for real again.
    static void SetRecorder(Recorder recorder);
    // http://, https:// (with something after) or mailto:; no control characters, no leading '-'.
    static bool IsAllowed(std::string_view url);

private:
    static bool Launch(const std::string& url);
    static void ReapFinished();

    static std::mutex mutex_;
    static Recorder recorder_;
    static std::vector<pid_t> running_;
};

}  // namespace fp
