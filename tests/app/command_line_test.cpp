#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace fp::app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--headless", "--frames", "30", "--seconds", "2.5", "--seed",
                                  "99", "--data-dir", "/tmp/x", "--platform", "iphone",
                                  "--dump-prefs"},
                                 o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.seed, 99u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.platform, PlatformKind::kIPhone);
    EXPECT_TRUE(o.dumpPrefs);
}

TEST(CommandLineTest, ReadsTheOptionsForLookingAtTheGame) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--screenshot", "shot.png", "--at", "3.5", "--script", "s.txt",
                                  "--dump-state", "state.json"},
                                 o, error))
        << error;
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(o.screenshotAt, 3.5);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.dumpState, "state.json");
}

struct BadCase {
    std::vector<std::string> args;
    const char* why;
};

TEST(CommandLineTest, RefusesBadInputWithAReason) {
    const BadCase cases[] = {
        {{"--frames"}, "missing value"},
        {{"--frames", "-3"}, "negative frames"},
        {{"--frames", "12x"}, "trailing junk"},
        {{"--seconds", "nan"}, "not finite"},
        {{"--seed", "-1"}, "negative seed"},
        {{"--platform", "toaster"}, "unknown platform"},
        {{"--data-dir", ""}, "empty folder"},
        {{"--fly"}, "unknown option"},
        {{"--at", "2"}, "a screenshot time without a screenshot"},
        {{"--screenshot", "a.png", "--headless"}, "a screenshot without a window"},
        {{"--screenshot", "a.png", "--at", "-1"}, "negative screenshot time"},
        {{"--script", ""}, "empty script file"},
    };
    for (const BadCase& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, o, error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

}  // namespace
}  // namespace fp::app
