/*
 * Appends events to a local file as one JSON object per line. The social analytics keep only a
 * flag of their own and record through the same log, so both share its file setting. The file is
 * opened and closed again for each event, and no handle outlives a call.
 */
#include "game/services/AnalyticsLog.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace fp {

AnalyticsLog& AnalyticsLog::Shared() {
    static AnalyticsLog instance;
    return instance;
}

void AnalyticsLog::Record(const std::string& event, const std::string& detail) {
    if (path_.empty()) return;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    // A bare file name has no parent folder to make.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    nlohmann::json line;
    line["time"] = static_cast<long long>(std::time(nullptr));
    line["event"] = event;
    if (!detail.empty()) line["detail"] = detail;
    std::ofstream out(path_, std::ios::app);
    // Invalid UTF-8 is replaced here, because the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

SocialAnalytics& SocialAnalytics::Shared() {
    static SocialAnalytics instance;
    return instance;
}

void SocialAnalytics::Initialize(const std::function<void()>& onDone) {
    // Set before the callback runs, so a callback that asks IsInitialized gets true.
    initialized_ = true;
    AnalyticsLog::Shared().Record("analytics initialised");
    if (onDone) onDone();
}

void SocialAnalytics::LogAppActivation() { AnalyticsLog::Shared().Record("app activated"); }

}  // namespace fp
