/*
 * Checks a URL, then passes it to the recorder if one is set, or else to the platform: a new
 * browser tab under Emscripten, an xdg-open child process elsewhere. The child's pid stays in
 * running_ until a later launch finds it finished. One mutex guards the recorder and the pid list,
 * and it is not held while a recorder runs.
 */
#include "engine/platform/UrlOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace fp {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// A refused URL may carry newlines or escapes; the log must not replay them.
std::string Printable(std::string_view url) {
    constexpr std::size_t kMaxShown = 200;
    std::string shown;
    for (std::size_t i = 0; i < url.size() && i < kMaxShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (url.size() > kMaxShown) shown += "...";
    return shown;
}

}  // namespace

std::mutex UrlOpener::mutex_;
UrlOpener::Recorder UrlOpener::recorder_;
std::vector<pid_t> UrlOpener::running_;

bool UrlOpener::IsAllowed(std::string_view url) {
    if (url.empty() || url.front() == '-') return false;
    for (char ch : url) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Through the cast, UTF-8 bytes count as 0x80 and up and pass; as signed chars they would
        // be negative and be refused here.
        if (c < 0x20 || c == 0x7f) return false;
    }
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        // A bare scheme is refused: "mailto:" has 7 characters, so such a URL needs at least 8.
        if (StartsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("UrlOpener: refused URL \"", Printable(url), "\"");
        return false;
    }
    // Copied under the lock and called after its release, so a recorder may itself call
    // SetRecorder without deadlock.
    Recorder recorder;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        recorder = recorder_;
    }
    if (recorder) {
        recorder(url);
        return true;
    }
    return Launch(url);
}

void UrlOpener::SetRecorder(Recorder recorder) {
    std::lock_guard<std::mutex> lock(mutex_);
    recorder_ = std::move(recorder);
}

#ifdef __EMSCRIPTEN__
// In a browser the page opens the link in a new tab, cut off from the game's page.
bool UrlOpener::Launch(const std::string& url) {
    // With noopener, window.open returns null even on success, so there is no result to report.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
    return true;
}

void UrlOpener::ReapFinished() {}
#else
bool UrlOpener::Launch(const std::string& url) {
    // Has to come before the lock below: it takes the same mutex, which is not recursive.
    ReapFinished();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not in errno.
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("UrlOpener: could not start xdg-open: ", std::strerror(error));
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    running_.push_back(pid);
    return true;
}

void UrlOpener::ReapFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](pid_t pid) {
                                      int status = 0;
                                      // WNOHANG makes waitpid return 0 for a child still running,
                                      // which keeps its pid in the list.
                                      const pid_t done = waitpid(pid, &status, WNOHANG);
                                      // Gone either way: finished now, or reaped elsewhere.
                                      return done == pid || done < 0;
                                  }),
                   running_.end());
}
#endif

}  // namespace fp
