/*
 * Turns the program's argument list into an Options value and builds the --help text.
 * ParseCommandLine walks the arguments once, left to right; an option that takes a value pulls in
 * the next argument, and the small parsers at the top turn the numeric ones into numbers. Rules
 * that involve two options are checked after the walk, so the order of options on the line does
 * not matter to them. The first problem ends parsing with false and a message in error, and
 * options may by then hold what was read before it.
 */
#include "app/CommandLine.h"

#include <climits>
#include <cstdint>

#include "app/PlainNumber.h"

#include "app/HudKeys.h"

namespace fp::app {
namespace {

// Narrows ParsePlainWhole's unsigned result to a signed one. 9223372036854775807 is accepted;
// 9223372036854775808 still fits the unsigned value but is refused, since a long long cannot hold
// it. out is written only on success.
bool ParseWhole(const std::string& text, long long& out) {
    std::uint64_t value = 0;
    if (!ParsePlainWhole(text, value) || value > static_cast<std::uint64_t>(LLONG_MAX)) {
        return false;
    }
    out = static_cast<long long>(value);
    return true;
}

bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    return ParsePlainWhole(text, out);
}

bool ParseSeconds(const std::string& text, double& out) {
    return ParsePlainDecimal(text, out);
}

}  // namespace

// Fields whose option is not given keep what the caller passed in, which is how the defaults in
// Options survive. A repeated option overwrites the earlier one: --seed 1 --seed 2 leaves 2.
// --help only sets a flag and parsing goes on, so a bad option after it still fails.
bool ParseCommandLine(const std::vector<std::string>& args, Options& options, std::string& error) {
    // screenshotAt is a plain number that defaults to 0, so its value cannot tell --at 0 from no
    // --at; this flag can.
    bool atGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the option's value, so the loop's own ++i then steps past it. The value is
        // taken as it stands, even when it begins with dashes: --data-dir --headless names a
        // folder called --headless. arg still refers to the option afterwards, so messages can
        // name it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--autopilot") {
            options.autopilot = true;
        } else if (arg == "--dump-prefs") {
            options.dumpPrefs = true;
        } else if (arg == "--frames") {
            long long frames = 0;
            if (!value(text)) return false;
            if (!ParseWhole(text, frames) || frames < 0) {
                error = "--frames takes a whole number of frames, 0 or more";
                return false;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(text)) return false;
            if (!ParseSeconds(text, seconds) || seconds < 0) {
                error = "--seconds takes a number of seconds, 0 or more";
                return false;
            }
            options.seconds = seconds;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text)) return false;
            if (!ParseUnsigned(text, seed)) {
                error = "--seed takes a whole number, 0 or more";
                return false;
            }
            options.seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(text)) return false;
            if (text.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            options.dataDir = text;
        } else if (arg == "--platform") {
            if (!value(text)) return false;
            if (!Platform::Parse(text, options.platform)) {
                error = "--platform is one of desktop, android, iphone";
                return false;
            }
        } else if (arg == "--screenshot" || arg == "--script" || arg == "--dump-state" ||
                   arg == "--record-input") {
            // One branch serves four file options, and the chained conditional picks the field to
            // assign. recordInput is its last arm, taken for any name not compared before it, so
            // an option added to this branch needs an arm of its own.
            if (!value(text)) return false;
            if (text.empty()) {
                error = arg + " needs a file";
                return false;
            }
            (arg == "--screenshot"   ? options.screenshot
             : arg == "--script"     ? options.script
             : arg == "--dump-state" ? options.dumpState
                                     : options.recordInput) = text;
        } else if (arg == "--at") {
            double seconds = 0;
            if (!value(text)) return false;
            if (!ParseSeconds(text, seconds) || seconds < 0) {
                error = "--at takes a number of seconds, 0 or more";
                return false;
            }
            options.screenshotAt = seconds;
            atGiven = true;
        } else if (arg == "--time-of-day") {
            double hour = 0;
            if (!value(text)) return false;
            // ParseSeconds serves here just as a decimal parser. 0 and 23.5 pass and 24 does not,
            // which keeps timeOfDay in [0, 24).
            if (!ParseSeconds(text, hour) || hour < 0 || hour >= 24) {
                error = "--time-of-day takes an hour from 0 up to (not including) 24";
                return false;
            }
            options.timeOfDay = hour;
        } else if (arg == "--weather") {
            if (!value(text)) return false;
            if (text == "rain") {
                options.weather = WeatherChoice::kRain;
            } else if (text == "snow") {
                options.weather = WeatherChoice::kSnow;
            } else if (text == "storm") {
                options.weather = WeatherChoice::kStorm;
            } else {
                error = "--weather is one of rain, snow, storm";
                return false;
            }
        } else {
            // Arguments without dashes end up here too, as no positional ones are taken.
            error = "unknown option " + arg;
            return false;
        }
    }
    // This asks whether the values are present, not what they are: --frames 0 --seconds 5 is
    // refused although the frame count is 0.
    if (options.frames && options.seconds) {
        error = "--frames and --seconds both say when to stop: give one";
        return false;
    }
    if (options.autopilot && options.script) {
        error = "--autopilot and --script both drive the input: give one";
        return false;
    }
    if (atGiven && !options.screenshot) {
        error = "--at goes with --screenshot";
        return false;
    }
    if (options.screenshot && options.headless) {
        error = "--screenshot needs a window: leave out --headless";
        return false;
    }
    return true;
}

// HudKeysHelp() supplies the lines under the last heading, so that heading must stay at the end of
// the literal. The option list is kept by hand: an option added to ParseCommandLine shows up here
// only once its line is written.
std::string Usage() {
    return "usage: frostpaw [options]\n"
           "  --headless            run the game loop without a window, GPU or sound card\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time (not with --frames)\n"
           "  --seed N              seed the random generator, for a reproducible run\n"
           "  --data-dir DIR        keep saved progress in DIR (default: $XDG_DATA_HOME/frostpaw\n"
           "                        or ~/.local/share/frostpaw)\n"
           "  --platform P          the platform the game believes it runs on:\n"
           "                        desktop (default), android or iphone\n"
           "  --dump-prefs          print the saved progress as JSON and exit\n"
           "  --screenshot FILE     save the frame at --at seconds of game time as a PNG, then\n"
           "                        exit (needs a display; frames run unpaced until then)\n"
           "  --at S                the game time of the screenshot (default 0)\n"
           "  --script FILE         play timed input events from FILE (touches, keys, waits)\n"
           "  --time-of-day H       start the sky at hour H (0 up to 24; 12 is noon), then let\n"
           "                        it run on\n"
           "  --weather W           bring rain, snow or a storm (rain with frequent lightning)\n"
           "                        at the start\n"
           "  --dump-state FILE     write every entity and its components as JSON at exit\n"
           "  --autopilot           the game plays itself from the title screen: follows the\n"
           "                        quest chain through the stick and the buttons, one log line\n"
           "                        per event; a quest stalled for 5 game minutes is logged\n"
           "                        (and dumped beside --dump-state FILE as FILE.stall-quest-N.json)\n"
           "  --record-input FILE   write the input the autopilot (or --script) gives the run as\n"
           "                        a script that --script replays\n"
           "  --help                show this text\n"
           "Headless frames are 1/60 s of game time each and run as fast as the machine allows.\n"
           "Without --headless the game opens a 1280x720 window (F11: full screen) when there\n"
           "is a display, and runs headless otherwise.\n"
           "Keys in a game: W/A/S/D or the arrows move, Escape is the back key (pause, resume),\n"
           "and these press the HUD's buttons:\n" +
           HudKeysHelp();
}

}  // namespace fp::app
