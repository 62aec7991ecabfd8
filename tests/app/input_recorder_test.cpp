/*
 * Records a run of input to a script file, plays that file back and compares the events frame by
 * frame. A framed source feeds the recorder, which passes the events on while writing them; the
 * file is then parsed and given to a ScriptPlayer. Both ends are polled by the same helper at 60
 * frames per second. The comparison allows for the two kinds of event that do not come back as
 * they were.
 */
#include "app/InputRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/InputScript.h"
#include "engine/core/Scene.h"

namespace fp::app {
namespace {

// Hands out fixed events on given frames, as the autopilot does.
class FramedSource final : public InputSource {
public:
    explicit FramedSource(std::vector<std::pair<int, InputEvent>> events) : events_(std::move(events)) {}
    void Poll(double unscaledTime, std::vector<InputEvent>& out) override {
        // Adding a half before the cut rounds to the nearest frame, so a time that falls just
        // under 7/60 still counts as frame 7.
        for (const auto& [frame, event] : events_)
            if (frame == static_cast<int>(unscaledTime * 60 + 0.5)) out.push_back(event);
    }

private:
    std::vector<std::pair<int, InputEvent>> events_;
};

std::vector<std::pair<int, InputEvent>> PollFrames(InputSource& source, int frames) {
    std::vector<std::pair<int, InputEvent>> seen;
    // The last frame is included, so this polls frames + 1 times, starting at time 0.
    for (int frame = 0; frame <= frames; ++frame) {
        std::vector<InputEvent> out;
        source.Poll(frame / 60.0, out);
        for (const InputEvent& e : out) seen.push_back({frame, e});
    }
    return seen;
}

bool Same(const InputEvent& a, const InputEvent& b) {
    // Two events of different kinds stop here, which keeps the std::get below from throwing.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& x) {
            using E = std::decay_t<decltype(x)>;
            const E& y = std::get<E>(b);
            // Each kind is compared by the fields it has. Positions must match exactly, so a
            // coordinate rounded on its way through the file shows up as a change. A kind with
            // none of these fields counts as equal by its type alone.
            if constexpr (requires { x.fingerId; })
                return x.fingerId == y.fingerId && x.position.x == y.position.x &&
                       x.position.y == y.position.y;
            if constexpr (requires { x.key; }) return x.key == y.key;
            if constexpr (std::is_same_v<E, TextTypedEvent>) return x.text() == y.text();
            return true;
        },
        a);
}

TEST(InputRecorder, ARecordedRunReplaysTheSameEventsOnTheSameFrames) {
    // Frames whose times are not round in decimals, positions no short decimal holds, and
    // every kind a script can say; the mouse has no script form.
    const std::vector<std::pair<int, InputEvent>> played = {
        {1, TouchDownEvent{0, {190.123456f, 130.987654f}}},
        {1, KeyDownEvent{KeyCode::kW}},
        {2, TouchMoveEvent{0, {211.1f, 0.3f}}},
        {7, MouseMoveEvent{{5, 5}}},
        {7, TouchDownEvent{1, {1163.3334f, 73.6667f}}},
        {8, TouchUpEvent{1, {1163.3334f, 73.6667f}}},
        {61, TouchCancelEvent{0, {211.1f, 0.3f}}},
        {3599, KeyUpEvent{KeyCode::kW}},
        {3601, TextTypedEvent{"Rex"}},
    };
    FramedSource source(played);
    const auto path = std::filesystem::temp_directory_path() / "frostpaw_recorded_input.txt";
    {
        // The inner block destroys the recorder before the file is read, so that nothing it has
        // yet to write can be missing.
        InputRecorder recorder(&source, path.string());
        ASSERT_TRUE(recorder.opened());
        // Frame 3700 lies past the last event, on frame 3601.
        const auto passedOn = PollFrames(recorder, 3700);
        ASSERT_EQ(passedOn.size(), played.size()) << "the recorder hands on everything";
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text.str(), commands, error)) << error << "\n" << text.str();

    Scene scene;
    ScriptPlayer replay(std::move(commands), scene);
    const auto replayed = PollFrames(replay, 3700);
    // The nine events played become eight: the mouse move is dropped, and the cancelled touch
    // returns as a finger lifted at the same position.
    std::vector<std::pair<int, InputEvent>> expected;
    for (const auto& p : played) {
        if (std::holds_alternative<MouseMoveEvent>(p.second)) continue;
        if (const auto* cancel = std::get_if<TouchCancelEvent>(&p.second))
            expected.push_back({p.first, TouchUpEvent{cancel->fingerId, cancel->position}});
        else
            expected.push_back(p);
    }
    // An assertion, because the loop below indexes both lists by the same number.
    ASSERT_EQ(replayed.size(), expected.size()) << text.str();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(replayed[i].first, expected[i].first) << "event " << i << " on another frame";
        EXPECT_TRUE(Same(replayed[i].second, expected[i].second)) << "event " << i << " changed";
    }
    std::filesystem::remove(path);
}

TEST(InputRecorder, AFileThatCannotBeWrittenIsSaid) {
    // The source is null because nothing is polled; only the opening of the file is tested.
    InputRecorder recorder(nullptr, "/nonexistent-folder/recorded.txt");
    EXPECT_FALSE(recorder.opened());
}

}  // namespace
}  // namespace fp::app
