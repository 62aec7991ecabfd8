/*
 * Holds one parsed JSON object and answers typed lookups from it. Initialize reads the file on its
 * first call only, so the source path must be set before that; later calls just run their
 * callback. A getter gives back the caller's fallback when the key is absent or holds another JSON
 * type, so a string is not turned into a number.
 */
#include "game/ads/RemoteConfigManager.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace fp {

// Starts as an empty object, so a lookup made before any load finds no key and falls back.
struct RemoteConfigManager::Values {
    nlohmann::json object = nlohmann::json::object();
};

RemoteConfigManager::RemoteConfigManager() : values_(std::make_unique<Values>()) {}
// Defined here because destroying the unique_ptr needs the full Values type, which the header only
// declares.
RemoteConfigManager::~RemoteConfigManager() = default;

RemoteConfigManager& RemoteConfigManager::Shared() {
    static RemoteConfigManager shared;
    return shared;
}

void RemoteConfigManager::Initialize(const std::function<void()>& onComplete) {
    if (!ready_) {
        if (sourcePath_.empty()) {
            Log::Warning("remote configuration: no defaults file set; using built-in defaults");
        } else {
            std::ifstream file(sourcePath_);
            std::stringstream text;
            text << file.rdbuf();
            if (!file || !LoadFromText(text.str())) {
                Log::Warning("remote configuration: cannot read ", sourcePath_,
                             "; using built-in defaults");
            }
        }
        // Set after a failed read too, so the file is not tried again.
        ready_ = true;
    }
    if (onComplete) onComplete();
}

bool RemoteConfigManager::LoadFromText(const std::string& json) {
    // The false argument turns exceptions off: malformed text comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    values_->object = std::move(parsed);
    return true;
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_->object.find(key);
    return it != values_->object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool RemoteConfigManager::GetBool(const std::string& key, bool fallback) const {
    auto it = values_->object.find(key);
    return it != values_->object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int RemoteConfigManager::GetInt(const std::string& key, int fallback) const {
    auto it = values_->object.find(key);
    if (it == values_->object.end() || !it->is_number()) return fallback;
    // Read through the widest types so a value beyond int is seen, not wrapped.
    bool fits = false;
    // The unsigned test must come first, since is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as int64 would become -1 and pass. A fraction such as 2.5 matches
    // neither branch and falls back.
    if (it->is_number_unsigned()) {
        fits = it->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    } else if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        fits = value >= INT_MIN && value <= INT_MAX;
    }
    if (!fits) {
        Log::Warning("remote configuration: ", key, " = ", it->dump(),
                     " is not a whole number that fits an int; using ", fallback);
        return fallback;
    }
    return static_cast<int>(it->get<std::int64_t>());
}

float RemoteConfigManager::GetFloat(const std::string& key, float fallback) const {
    auto it = values_->object.find(key);
    if (it == values_->object.end() || !it->is_number()) return fallback;
    const double value = it->get<double>();
    // Checked as a double before narrowing: 1e39 is a valid double but beyond the largest float,
    // about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        Log::Warning("remote configuration: ", key, " = ", it->dump(),
                     " does not fit a float; using ", fallback);
        return fallback;
    }
    return static_cast<float>(value);
}

}  // namespace fp
