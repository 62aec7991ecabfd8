#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace fp {
namespace {

// JSON numbers are doubles; widening 0.1f directly would print 0.10000000149011612. The
// shortest decimal that reads back as the same float prints as the player set it.
double ShortestDecimal(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return std::strtod(text, nullptr);
}

}  // namespace

std::string PreferenceStore::ToJson() const {
    return ToJson(Entries());
}

std::string PreferenceStore::ToJson(const std::vector<PreferenceEntry>& entries) {
    nlohmann::json object = nlohmann::json::object();
    for (const PreferenceEntry& entry : entries) {
        switch (entry.kind) {
            case PreferenceKind::kInt:
                object[entry.key] = entry.intValue;
                break;
            case PreferenceKind::kFloat:
                object[entry.key] = ShortestDecimal(entry.floatValue);
                break;
            case PreferenceKind::kString:
                object[entry.key] = entry.stringValue;
                break;
        }
    }
    // Keys and strings are not checked for UTF-8 on the way in; a dump must not throw on them.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace fp
