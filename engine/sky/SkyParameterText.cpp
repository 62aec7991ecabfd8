/*
 * Turns authored text into sky settings, changing the caller's parameters field by field and
 * gathering problems instead of stopping at the first. Parse cuts each line down to a key and a
 * value, then looks the key up in the table of number fields before trying the two settings that
 * are not numbers. A value is stored only once it has been parsed and, for numbers, found in
 * range. The sunrise and sunset pair is judged after the last line, since either may be set first.
 */
#include "engine/sky/SkyParameterText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <locale>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"

namespace fp {

namespace {

// Returns a view into the same characters, so it lives no longer than the text passed in. It also
// strips the carriage return that Windows line ends leave behind.
std::string_view Trim(std::string_view s) {
    // isspace is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII bytes; hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Locale-independent, and the whole value must be the number.
std::optional<float> ParseNumber(std::string_view text) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    float value = 0;
    in >> value;
    if (in.fail() || !std::isfinite(value)) return std::nullopt;
    in >> std::ws;
    // Skipping trailing blanks must reach the end of the stream: "7.5" passes, while "7.5 h" stops
    // at the h and is refused.
    if (!in.eof()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string word = Lower(text);
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

std::optional<WeatherType> ParseWeather(std::string_view text) {
    std::string word = Lower(text);
    if (word == "custom") return WeatherType::kCustom;
    if (word == "clear") return WeatherType::kClear;
    if (word == "storm") return WeatherType::kStorm;
    if (word == "dust") return WeatherType::kDust;
    if (word == "fog") return WeatherType::kFog;
    return std::nullopt;
}

// A field that takes a number within [min, max] (or [min, max) when the top is open).
struct NumberField {
    const char* key;
    float SkyParameters::*field;
    float min;
    float max;
    bool minOpen;
    bool maxOpen;
    const char* range;
};

// Stands in for "no upper limit" in the table; larger values are refused.
constexpr float kHuge = 1e30f;

// Each row drives lookup, range check and storing, so a new number setting needs only a row here.
// The range text is used just for messages and must be kept in step with the bounds by hand.
const NumberField kNumberFields[] = {
    {"hour", &SkyParameters::hour, 0, 24, false, true, "[0, 24)"},
    {"dayLengthMinutes", &SkyParameters::dayLengthMinutes, 0, kHuge, true, false, "above 0"},
    {"sunriseHour", &SkyParameters::sunriseHour, 0, 24, false, true, "[0, 24)"},
    {"sunsetHour", &SkyParameters::sunsetHour, 0, 24, false, false, "[0, 24]"},
    {"cloudCoverage", &SkyParameters::cloudCoverage, 0, 1, false, false, "[0, 1]"},
    {"sunMeshBrightness", &SkyParameters::sunMeshBrightness, 0, kHuge, false, false, "0 or above"},
    {"moonPhase", &SkyParameters::moonPhase, 0, 1, false, true, "[0, 1)"},
    {"lunarCycleDays", &SkyParameters::lunarCycleDays, 0, kHuge, true, false, "above 0"},
    {"sunMaxAltitude", &SkyParameters::sunMaxAltitude, 0, 90, true, false, "(0, 90]"},
};

// An open bound excludes its own value: 24 is refused for hour but accepted for sunsetHour.
bool InRange(const NumberField& f, float v) {
    bool aboveMin = f.minOpen ? v > f.min : v >= f.min;
    bool belowMax = f.maxOpen ? v < f.max : v <= f.max;
    return aboveMin && belowMax;
}

}  // namespace

SkyLoadResult SkyParameterText::Parse(std::string_view text, SkyParameters& parameters) {
    SkyLoadResult result;
    auto report = [&](int line, std::string message) {
        // Logging comes first because the next line moves the message away.
        Log::Warning("Sky parameters, line ", line, ": ", message);
        result.errors.push_back({line, std::move(message)});
    };
    const float sunriseBefore = parameters.sunriseHour;
    const float sunsetBefore = parameters.sunsetHour;
    // The last line that set either sun hour, so that a clash between the two can be reported
    // against it; 0 while neither has been set.
    int sunLine = 0;

    int lineNumber = 0;
    std::size_t start = 0;
    // With <=, text that ends in a newline, or is empty, yields one last empty line, which is
    // skipped below. After the final line start is size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        // The comment is cut before the line is split, so a value can never contain '#'.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            report(lineNumber, "expected \"key = value\", got \"" + std::string(line) + "\"");
            continue;
        }
        std::string key(Trim(line.substr(0, equals)));
        std::string_view value = Trim(line.substr(equals + 1));
        auto bad = [&](const std::string& expected) {
            report(lineNumber, "bad value \"" + std::string(value) + "\" for " + key + " (expected " +
                                   expected + "); keeping " + key + " as it was");
        };

        auto number = std::find_if(std::begin(kNumberFields), std::end(kNumberFields),
                                   [&](const NumberField& f) { return key == f.key; });
        if (number != std::end(kNumberFields)) {
            std::optional<float> v = ParseNumber(value);
            if (!v || !InRange(*number, *v)) {
                bad(std::string("a number ") + number->range);
                continue;
            }
            parameters.*(number->field) = *v;
            // A key given twice is listed twice, and the later accepted value wins.
            result.keysSet.push_back(key);
            if (key == "sunriseHour" || key == "sunsetHour") sunLine = lineNumber;
        } else if (key == "running") {
            std::optional<bool> v = ParseBool(value);
            if (!v) {
                bad("true or false");
                continue;
            }
            parameters.running = *v;
            result.keysSet.push_back(key);
        } else if (key == "weather") {
            std::optional<WeatherType> v = ParseWeather(value);
            if (!v) {
                bad("custom, clear, storm, dust or fog");
                continue;
            }
            parameters.weather = *v;
            result.keysSet.push_back(key);
        } else {
            report(lineNumber, "unknown key \"" + key + "\"");
        }
    }

    // With 6 and 18 before, "sunriseHour = 19" followed by "sunsetHour = 22" is accepted, although
    // 19 lies past the old sunset. Without the second line, 19 >= 18 is reported and sunrise
    // returns to 6.
    if (parameters.sunriseHour >= parameters.sunsetHour) {
        report(sunLine, "sunriseHour must come before sunsetHour; keeping both as they were");
        parameters.sunriseHour = sunriseBefore;
        parameters.sunsetHour = sunsetBefore;
        // Both keys are dropped along with their values, because callers read keysSet as the list
        // of settings that took effect.
        std::erase_if(result.keysSet, [](const std::string& k) { return k == "sunriseHour" || k == "sunsetHour"; });
    }
    return result;
}

}  // namespace fp
