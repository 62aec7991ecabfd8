/*
 * Hands argument lists to the command-line parser and reads back the Options it fills or the error
 * it writes. Accepted lists are checked field by field, and some options left out are checked to
 * be still empty. Refused lists stand in a table, each beside the option its message must name.
 * Each parse gets fresh Options, so no value carries over from an earlier one.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace fp::app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--headless", "--frames", "30", "--seed", "99", "--data-dir",
                                  "/tmp/x", "--platform", "iphone", "--dump-prefs"},
                                 o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_FALSE(o.seconds.has_value());
    EXPECT_EQ(o.seed, 99u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.platform, PlatformKind::kIPhone);
    EXPECT_TRUE(o.dumpPrefs);

    // The time limit needs a parse of its own, because --frames and --seconds together are
    // refused.
    Options timed;
    ASSERT_TRUE(ParseCommandLine({"--seconds", "2.5"}, timed, error)) << error;
    EXPECT_DOUBLE_EQ(*timed.seconds, 2.5);
    EXPECT_FALSE(timed.frames.has_value());
}

TEST(CommandLineTest, ReadsTheOptionsForLookingAtTheGame) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--screenshot", "shot.png", "--at", "3.5", "--script", "s.txt",
                                  "--dump-state", "state.json"},
                                 o, error))
        << error;
    EXPECT_EQ(o.screenshot, "shot.png");
    // --at is given along with --screenshot here, since on its own it is refused.
    EXPECT_DOUBLE_EQ(o.screenshotAt, 3.5);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.dumpState, "state.json");
    // These stay empty when not given: hour 0 is a valid choice, so it could not also stand for
    // "not set".
    EXPECT_FALSE(o.timeOfDay.has_value());
    EXPECT_FALSE(o.weather.has_value());
}

TEST(CommandLineTest, ReadsTheForcedTimeOfDayAndWeather) {
    struct Case {
        const char* hour;
        double expected;
        const char* weather;
        WeatherChoice choice;
    };
    // The hours cover both ends of the range: 0 is accepted, and 23.99 lies just below 24, which
    // is refused.
    for (const Case& c : {Case{"0", 0, "rain", WeatherChoice::kRain},
                          Case{"19.5", 19.5, "snow", WeatherChoice::kSnow},
                          Case{"23.99", 23.99, "storm", WeatherChoice::kStorm}}) {
        Options o;
        std::string error;
        ASSERT_TRUE(ParseCommandLine({"--time-of-day", c.hour, "--weather", c.weather}, o, error))
            << error;
        EXPECT_DOUBLE_EQ(*o.timeOfDay, c.expected);
        EXPECT_EQ(o.weather, c.choice) << c.weather;
    }
}

TEST(CommandLineTest, ReadsTheAutopilotWithOrWithoutATimeLimit) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--autopilot", "--seconds", "90", "--headless"}, o, error)) << error;
    EXPECT_TRUE(o.autopilot);
    EXPECT_DOUBLE_EQ(*o.seconds, 90);
    Options plain;
    ASSERT_TRUE(ParseCommandLine({"--autopilot"}, plain, error)) << error;
    EXPECT_TRUE(plain.autopilot);
    EXPECT_FALSE(plain.seconds.has_value());
    // The default is off, so the true values above can only come from the option.
    EXPECT_FALSE(Options{}.autopilot);
}

// Where two options clash, the second field settles which one is blamed: --frames with --seconds
// blames --seconds, and --screenshot with --headless blames --screenshot.
struct BadCase {
    std::vector<std::string> args;
    const char* named;  // the option the message must name
};

TEST(CommandLineTest, RefusesBadInputNamingTheOption) {
    // Numbers must be plain digits, a stricter rule than the C library's. strtol would skip the
    // blank in " 12", take "+12", stop at the x of "12x" and, in base 0, read "0x10" as 16; strtod
    // would accept nan, inf, 1e3 and 0x1p3. The large seed is 2 to the power 64, one more than an
    // unsigned 64-bit number holds. Weather names are case-sensitive, so "Rain" fails where "rain"
    // is read.
    const BadCase cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--frames", " 12"}, "--frames"},
        {{"--frames", "+12"}, "--frames"},
        {{"--frames", "0x10"}, "--frames"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "1e3"}, "--seconds"},
        {{"--seconds", "0x1p3"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--frames", "10", "--seconds", "2"}, "--seconds"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--platform", "toaster"}, "--platform"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--fly"}, "--fly"},
        {{"--at", "2"}, "--at"},
        {{"--screenshot", "a.png", "--headless"}, "--screenshot"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at"},
        {{"--script", ""}, "--script"},
        {{"--time-of-day"}, "--time-of-day"},
        {{"--time-of-day", "24"}, "--time-of-day"},
        {{"--time-of-day", "-1"}, "--time-of-day"},
        {{"--time-of-day", "noon"}, "--time-of-day"},
        {{"--weather", "hail"}, "--weather"},
        {{"--weather", "Rain"}, "--weather"},
        {{"--autopilot", "--script", "s.txt"}, "--autopilot"},
    };
    for (const BadCase& c : cases) {
        Options o;
        std::string error;
        std::string args;
        for (const std::string& a : c.args) args += a + " ";
        EXPECT_FALSE(ParseCommandLine(c.args, o, error)) << args;
        // Only the option's name has to appear somewhere in the message; the rest of the wording
        // is free to change.
        EXPECT_NE(error.find(c.named), std::string::npos) << args << "-> " << error;
    }
}

}  // namespace
}  // namespace fp::app
