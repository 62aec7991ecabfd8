/*
 * Checks four small services that keep process-wide state: the platform kind, the URL opener,
 * network reachability and the screen size. Tests that change such state put it back, since later
 * tests in the same process would see it. The opener is tested twice: first with a recorder that
 * collects the accepted URLs, then through the real launch path, with PATH narrowed to a temporary
 * folder holding a small script that writes down its arguments.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UrlOpener.h"

namespace fp {
namespace {

// --- Platform --------------------------------------------------------------------------------

TEST(PlatformTest, NamesParseBack) {
    for (PlatformKind kind :
         {PlatformKind::kDesktop, PlatformKind::kAndroid, PlatformKind::kIPhone}) {
        // Starts from a kind other than the expected one, so a Parse that returned true without
        // writing its result would be caught.
        PlatformKind parsed =
            kind == PlatformKind::kDesktop ? PlatformKind::kIPhone : PlatformKind::kDesktop;
        ASSERT_TRUE(Platform::Parse(Platform::Name(kind), parsed)) << Platform::Name(kind);
        EXPECT_EQ(parsed, kind);
    }
    PlatformKind parsed = PlatformKind::kDesktop;
    EXPECT_TRUE(Platform::Parse("Android", parsed));
    EXPECT_EQ(parsed, PlatformKind::kAndroid);
    EXPECT_TRUE(Platform::IsMobile(PlatformKind::kIPhone));
    EXPECT_FALSE(Platform::IsMobile(PlatformKind::kDesktop));
}

// The whole name has to match: a trailing space, a longer word or a related name is refused, and
// the caller's value stays as it was.
TEST(PlatformTest, BadNamesLeaveTheResultAlone) {
    for (const char* name : {"", "ios", "desktop ", "androidx", "phone"}) {
        PlatformKind parsed = PlatformKind::kAndroid;
        EXPECT_FALSE(Platform::Parse(name, parsed)) << '"' << name << '"';
        EXPECT_EQ(parsed, PlatformKind::kAndroid);
    }
}

TEST(PlatformTest, SetChangesTheProcessWideKind) {
    // Relies on no earlier test having left another kind behind, which is why the last line sets
    // kDesktop again.
    EXPECT_EQ(Platform::Current(), PlatformKind::kDesktop);
    Platform::Set(PlatformKind::kIPhone);
    EXPECT_TRUE(Platform::IsMobile());
    Platform::Set(PlatformKind::kDesktop);
}

// --- URL opener ------------------------------------------------------------------------------

class UrlOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        UrlOpener::SetRecorder([this](const std::string& url) { opened.push_back(url); });
    }
    // The recorder captures this fixture, so it has to be removed before the fixture is destroyed;
    // a later Open would otherwise push into a dead vector.
    void TearDown() override { UrlOpener::SetRecorder(nullptr); }

    std::vector<std::string> opened;
};

TEST_F(UrlOpenerTest, OnlyWebAndMailLinksGoOut) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The explicit length 24 (19 characters, the NUL and 4 more) keeps the part after the NUL,
    // which building the string from a plain literal would cut off.
    const std::vector<Case> cases = {
        {"http://example.com", true},
        {"https://example.com/path?q=1&r=2#top", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:help@example.com?subject=Hi there", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"-x", false},
        {"--help https://example.com", false},
        {" https://example.com", false},
        {"https://example.com\n--new-window", false},
        {"https://example.com\r", false},
        {std::string("https://example.com\0evil", 24), false},
        {"https://example.com\x7f", false},
        {"https://", false},
        {"mailto:", false},
        {"httpx://example.com", false},
        {"", false},
    };
    LogCapture log;
    std::vector<std::string> expected;
    int refused = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(UrlOpener::Open(c.url), c.allowed) << '"' << c.url << '"';
        if (c.allowed) expected.push_back(c.url);
        refused += c.allowed ? 0 : 1;
    }
    // Compares content and order: each accepted URL arrives once and unchanged, and no refused one
    // gets through.
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(log.Count(LogLevel::kWarning), refused);
    for (const LogCapture::Line& line : log.Lines()) {
        // The length 3 is needed for the NUL to be part of the searched set.
        EXPECT_EQ(line.text.find_first_of(std::string("\n\r\0", 3)), std::string::npos)
            << "a refused URL must not put raw control characters in the log";
    }
}

// The real launch path, with PATH pointing at a folder that holds a stand-in xdg-open (or none),
// so no browser can start.
class UrlOpenerLaunchTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array.
        char pattern[] = "/tmp/fp-url-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        const char* path = std::getenv("PATH");
        savedPath = path != nullptr ? path : "";
        // PATH is replaced, not extended, so no xdg-open installed on the machine can be found.
        setenv("PATH", folder.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        std::filesystem::remove_all(folder);
    }
    // Writes each argument it gets on its own line.
    void InstallStandIn() {
        const std::string script = folder + "/xdg-open";
        // The script writes the argument count and the arguments to a temporary name and then
        // renames the file, so the waiting test cannot read it half written. mv needs its full
        // path because PATH no longer leads to it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << folder
                              << "/args.tmp\"\n/bin/mv \"" << folder << "/args.tmp\" \"" << folder
                              << "/args\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    std::vector<std::string> WaitForArguments() {
        const std::string file = folder + "/args";
        // The handler runs as a separate process, so its file may appear after Open returns. Waits
        // at most 500 * 10 ms = 5 s; after that the result is empty and the comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string folder;
    std::string savedPath;
};

TEST_F(UrlOpenerLaunchTest, UrlReachesTheHandlerAsOneArgumentWithoutAShell) {
    InstallStandIn();
    // Holds characters that a shell would act on. A count of 1 shows that nothing was split at the
    // space or the semicolon, and the absence of a file named pwned shows that nothing was run.
    const std::string url = "https://example.com/?a=1&b=$(touch pwned);`id` 'q'";
    ASSERT_TRUE(UrlOpener::Open(url));
    EXPECT_EQ(WaitForArguments(), (std::vector<std::string>{"1", url}));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(UrlOpenerLaunchTest, MissingHandlerReportsFalse) {
    LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    EXPECT_TRUE(log.Contains("xdg-open"));
}

// --- Reachability ----------------------------------------------------------------------------

TEST(ReachabilityTest, OverrideWinsUntilCleared) {
    Reachability::Override(NetworkReachability::kViaCarrierData);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::kViaCarrierData);
    Reachability::Override(NetworkReachability::kNotReachable);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::kNotReachable);
    // An empty optional removes the override, and detection takes over again.
    Reachability::Override(std::nullopt);
    // Detected on a desktop: never carrier data.
    EXPECT_NE(Reachability::Current(), NetworkReachability::kViaCarrierData);
}

// --- Screen ----------------------------------------------------------------------------------

TEST(ScreenTest, RefusesEmptySizesWhole) {
    Screen::SetSize(800, 600);
    LogCapture log;
    // The width alone would be acceptable, but the call is refused as a whole, so 800 x 600 stays
    // in place.
    Screen::SetSize(1024, 0);
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 600);
    EXPECT_EQ(log.Count(LogLevel::kWarning), 1);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
}  // namespace fp
