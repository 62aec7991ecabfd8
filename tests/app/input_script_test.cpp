/*
 * Covers input scripts from text to events: parsing into timed commands, refusing bad lines,
 * reading the file and playing the commands into a scene. Parse and Play are the shared helpers,
 * the second polling a ScriptPlayer frame by frame and noting when each event came out. Commands
 * carry absolute times worked out by the parser, while finger positions and widget places are
 * settled only during play.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace fp::app {
namespace {

std::vector<ScriptCommand> Parse(const std::string& text) {
    std::vector<ScriptCommand> commands;
    std::string error;
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(ParseInputScript(text, commands, error)) << error;
    return commands;
}

// Every event with the time it was handed out, polling once per 1/60 s frame.
std::vector<std::pair<double, InputEvent>> Play(ScriptPlayer& player, double seconds) {
    std::vector<std::pair<double, InputEvent>> played;
    // The small margin keeps the frame that falls on the end time from being lost to rounding.
    for (int frame = 0; frame * (1 / 60.0) <= seconds + 1e-9; ++frame) {
        std::vector<InputEvent> out;
        player.Poll(frame / 60.0, out);
        for (auto& e : out) played.push_back({frame / 60.0, e});
    }
    return played;
}

TEST(InputScript, TimesFollowWaitsAtsTapsAndPresses) {
    const auto commands = Parse(
        "# a comment\n"
        "wait 1\n"
        "tap 100 200\n"
        "key press W   # forward\n"
        "at 0.5\n"  // never goes back in time
        "down 10 20 finger 2\n"
        "at 3\n"
        "up finger 2\n"
        "type hello there\n");
    // The tap and the key press give two commands each, and down, up and type one each. The wait,
    // at and comment lines give none.
    ASSERT_EQ(commands.size(), 7u);
    // The tap goes down at 1 and up at 1.1, where the key press begins, ending at 1.2. "at 0.5" is
    // already past, so the finger goes down at 1.2, and "at 3" sets the time of the last two.
    const double times[] = {1, 1.1, 1.1, 1.2, 1.2, 3, 3};
    for (std::size_t i = 0; i < commands.size(); ++i) EXPECT_NEAR(commands[i].time, times[i], 1e-9) << i;
    EXPECT_EQ(commands[2].key, KeyCode::kW);
    EXPECT_EQ(commands[4].finger, 2);
    // An up without coordinates stays empty here; the player fills in the finger's last position.
    EXPECT_FALSE(commands[5].point.has_value());
    EXPECT_EQ(commands[6].text, "hello there");
}

TEST(InputScript, RefusesBadLinesNamingTheLine) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, const char*> cases[] = {
        {"wait\n", "line 1"},
        {"tap 1 2\nwait -1\n", "line 2"},
        {"down 10\n", "line 1"},
        {"key press Hyperspace\n", "line 1"},
        {"key hold W\n", "line 1"},
        {"\n\njump 1 2\n", "line 3"},
        {"drag 0 0 10\n", "line 1"},
        {"up finger 1e11\n", "line 1"},
        {"up finger 10\n", "line 1"},
        {"up finger -1\n", "line 1"},
        {"tap 1 2 finger 1.5\n", "line 1"},
        {"wait 0x10\n", "line 1"},
        {"wait 1e3\n", "line 1"},
        {"wait inf\n", "line 1"},
        {"wait nan\n", "line 1"},
        {"wait +1\n", "line 1"},
        {"tap 1 2\nwait 1\0\n"sv, "line 2"},
        {"tap 1e40 2\n", "line 1"},
        {"tap 1 99999999999999999999999999999999999999999\n", "line 1"},
        {"drag 0 0 10 10 -1\n", "line 1"},
    };
    for (const auto& [text, where] : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(ParseInputScript(text, commands, error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << text << " -> " << error;
    }
}

TEST(InputScript, TimeThatWouldBecomeInfiniteIsRefusedAtTheLineThatOverflows) {
    // This is 1e308, which a double still holds, as its limit is about 1.8e308. The first line is
    // therefore accepted, and the second takes the total to 2e308, whether by a wait or by a
    // drag's duration.
    const std::string huge = "1" + std::string(308, '0');
    for (const std::string& text : {"wait " + huge + "\nwait " + huge + "\n",
                                    "wait " + huge + "\ndrag 0 0 1 1 " + huge + "\n"}) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(ParseInputScript(text, commands, error));
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(InputScript, AByteOrderMarkAtTheStartIsSkipped) {
    const auto commands = Parse("\xEF\xBB\xBFtap 1 2\n");
    // One tap makes two commands, down and up, so the mark has neither spoiled the first word nor
    // added a command.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].point, (Vector2{1, 2}));
}

TEST(InputScript, OnlyABoundedRegularFileIsRead) {
    const std::string folder = ::testing::TempDir() + "/fp-script-files";
    std::filesystem::create_directories(folder);
    const std::string good = folder + "/good.txt", big = folder + "/big.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(good) << "tap 1 2\n";
    {
        std::ofstream out(big);
        out << "wait 1\n";
    }
    // One byte over the limit is the smallest size that must be refused, and resizing reaches it
    // without writing the contents out.
    std::filesystem::resize_file(big, kMaxScriptBytes + 1);
    struct Case {
        std::string path;
        bool reads;
        const char* says;
    };
    // /dev/zero never ends, so a reader that did not check the kind of file first would not come
    // to a stop by itself.
    const Case cases[] = {
        {good, true, ""},
        {folder, false, "not a regular file"},
        {"/dev/zero", false, "not a regular file"},
        {big, false, "larger than 16 MiB"},
        {folder + "/missing.txt", false, "cannot be read"},
    };
    for (const Case& c : cases) {
        std::string text, error;
        EXPECT_EQ(ReadInputScriptFile(c.path, text, error), c.reads) << c.path;
        if (c.reads) {
            EXPECT_EQ(text, "tap 1 2\n");
        } else {
            EXPECT_NE(error.find(c.says), std::string::npos) << c.path << " -> " << error;
            EXPECT_NE(error.find(c.path), std::string::npos) << error;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(InputScript, PlaysEventsWhenDueAndLiftsAFingerWhereItLastWas) {
    Scene scene;
    ScriptPlayer player(Parse("wait 0.5\ndown 10 20\nmove 30 40\nwait 0.5\nup\n"), scene);
    const auto played = Play(player, 2);
    ASSERT_EQ(played.size(), 3u);
    // An event goes out on the first poll at or after its time, so it may be late by up to one
    // frame.
    EXPECT_NEAR(played[0].first, 0.5, 1 / 60.0);
    const auto& up = std::get<TouchUpEvent>(played[2].second);
    EXPECT_NEAR(played[2].first, 1.0, 1 / 60.0);
    // The lift names no point, so it takes the one from the move, not the (10, 20) where the
    // finger went down.
    EXPECT_EQ(up.position, (Vector2{30, 40}));
    EXPECT_TRUE(player.finished());
}

TEST(InputScript, AWidgetIsTouchedAtItsCentreFoundWhenTheEventIsDue) {
    Scene scene;
    // Both names are parsed before any widget exists, so a missing one is no parse error.
    ScriptPlayer player(Parse("wait 0.1\ntap @Canvas/Play\ntap @Missing\n"), scene);
    // Built after the script was made, as menus appear during play.
    Entity& canvas = CreateUiEntity(scene, "Canvas");
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::kConstantPixelSize;
    canvas.GetComponent<Canvas>()->SetPixelSize({1280, 720});
    Entity& button = CreateUiEntity(scene, "Play", &canvas);
    button.GetComponent<RectTransform>()->anchoredPosition = {100, 50};
    LogCapture log;
    const auto played = Play(player, 1);
    // Both events belong to the first tap; the tap on the missing widget sends nothing and is only
    // logged.
    ASSERT_EQ(played.size(), 2u);
    // The canvas centre is (640, 360), and the button's offset of (100, 50) from it gives (740,
    // 410).
    EXPECT_EQ(std::get<TouchDownEvent>(played[0].second).position, (Vector2{740, 410}));
    EXPECT_TRUE(log.Contains("no widget Missing"));
}

}  // namespace
}  // namespace fp::app
