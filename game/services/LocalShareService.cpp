/*
 * Writes shares as files and tells the listeners of OnShared how each one ended. Text comes in
 * directly through Share or as a gateway message through Receive, and both paths end in Write.
 * Write needs a folder set beforehand, picks an unused name, writes the text and then the picture,
 * and announces one result on success as on failure.
 */
#include "game/services/LocalShareService.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"

namespace fp {

LocalShareService& LocalShareService::Shared() {
    static LocalShareService instance;
    return instance;
}

// Clearing OnShared drops the subscribers too, so a listener that is still alive must subscribe
// again to hear of later shares.
void LocalShareService::Reset() {
    folder_.clear();
    registered_.clear();
    OnShared.Clear();
}

void LocalShareService::Share(const std::string& text, std::vector<std::uint8_t> png) {
    if (!png.empty()) {
        Write(text, png);
        return;
    }
    // The text is captured by copy because the picture comes with a later frame, when the caller's
    // string may be gone. A picture with empty data still leads to a share of the text alone.
    ScreenCapture::Request([this, text](const ScreenPicture& picture) { Write(text, picture.png); });
}

void LocalShareService::Receive(const std::string& json) {
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
    // object and ends at the next check.
    const nlohmann::json message = nlohmann::json::parse(json, nullptr, false);
    if (!message.is_object()) return;
    const auto bunch = message.value("bunch", std::string());
    const auto method = message.value("method", std::string());
    const auto params = message.value("params", nlohmann::json::object());
    if (!params.is_object()) return;
    if (bunch == "BunchManager" && method == "registerBunch") {
        const auto name = params.value("bunch", std::string());
        if (!name.empty()) registered_.insert(name);
    } else if (bunch == "ShareBunch" && method == "shareText") {
        // A missing text, or one that is not a string, shares nothing.
        const auto text = params.find("text");
        if (text != params.end() && text->is_string()) Share(text->get<std::string>());
    }
}

std::string LocalShareService::FreshBaseName() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "share-%Y%m%d-%H%M%S", &local);
    namespace fs = std::filesystem;
    std::string base = stamp;
    // Only the .txt name is tested, since Write makes that file for every share, with or without a
    // picture. A third share within the same second finds the plain stamp and "-2" taken and gets
    // "-3".
    for (int n = 2; fs::exists(fs::path(folder_) / (base + ".txt")); ++n) {
        base = std::string(stamp) + "-" + std::to_string(n);
    }
    return base;
}

void LocalShareService::Write(const std::string& text, const std::vector<std::uint8_t>& png) {
    namespace fs = std::filesystem;
    ShareResult result;
    std::error_code error;
    // The comma operator makes the folders first and then tests the error code; a folder that
    // already exists is no error.
    if (folder_.empty() || (fs::create_directories(folder_, error), error)) {
        Log::Warning("sharing: no folder to share into", folder_.empty() ? "" : ": " + folder_);
        OnShared.Invoke(result);
        return;
    }
    const std::string base = FreshBaseName();
    const fs::path textPath = fs::path(folder_) / (base + ".txt");
    {
        std::ofstream out(textPath, std::ios::binary);
        out << text << "\n";
        if (!out) {
            Log::Warning("sharing: cannot write ", textPath.string());
            OnShared.Invoke(result);
            return;
        }
    }
    // From here on the share counts as done: the picture and the clipboard have result fields of
    // their own and cannot turn it back into a failure.
    result.shared = true;
    result.textPath = textPath.string();
    if (!png.empty()) {
        const fs::path imagePath = fs::path(folder_) / (base + ".png");
        std::ofstream out(imagePath, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (out) result.imagePath = imagePath.string();
    }
    if (!Platform::IsMobile()) result.copiedToClipboard = Clipboard::SetText(text);
    Log::Info("shared to ", result.textPath, result.imagePath.empty() ? "" : " and " + result.imagePath);
    OnShared.Invoke(result);
}

}  // namespace fp
