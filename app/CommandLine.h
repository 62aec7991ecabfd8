#pragma once
// The game's command line. Parsing is separate from main() so it can be tested.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace fp::app {

enum class WeatherChoice { kRain, kSnow, kStorm };

struct Options {
    bool headless = false;
    std::optional<long long> frames;   // stop after this many frames
    std::optional<double> seconds;     // stop after this much game time
    std::optional<std::uint64_t> seed;
    std::optional<std::string> dataDir;
    PlatformKind platform = PlatformKind::kDesktop;
    bool dumpPrefs = false;
    bool help = false;
    // Looking at the game (need a window, so not with --headless, except dumpState).
    std::optional<std::string> screenshot;  // PNG of the frame at screenshotAt, then exit
    double screenshotAt = 0;                // game seconds
    std::optional<std::string> script;      // timed input events (see InputScript.h)
    std::optional<std::string> dumpState;   // JSON of every entity when the run ends
    std::optional<std::string> recordInput; // the run's input written as a script (InputRecorder.h)
    std::optional<double> timeOfDay;        // sky hour in [0, 24) once the scene has started
    std::optional<WeatherChoice> weather;   // brought on at the start
    bool autopilot = false;                 // the game plays itself (see autopilot/Autopilot.h)
};

// Answers false with `error` set for an unknown option or a bad value.
bool ParseCommandLine(const std::vector<std::string>& args, Options& options, std::string& error);
std::string Usage();

}  // namespace fp::app
