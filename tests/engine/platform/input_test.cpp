/*
 * Feeds scripted input events to an Input one frame at a time and compares what it reports with
 * literal expectations. Events go into a ScriptedInput, the clock moves on by one frame, and
 * BeginFrame takes in what is due before the queries run. Touches and keys are driven by tables
 * that list events and expected state frame by frame. A finger or key shows one change of state
 * per frame, so many rows end with frames without events, in which the changes still waiting come
 * out. The remaining tests cover mouse, text, switching sources, event timing and key names.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ScriptedInput.h"

namespace fp {
namespace {

// Starting from time 0, frame n is polled at about n / 60 s; the timed-event test depends on this.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// googletest builds a new fixture for each test, so held keys, tap history and the clock do not
// carry over from one test to the next.
class InputTest : public testing::Test {
protected:
    void SetUp() override { input.SetSource(&script); }

    // Events are pushed before the clock moves, so this same BeginFrame takes them in. Without
    // arguments it is an idle frame, which lets waiting changes surface and one-frame states run
    // out.
    void Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& event : events) script.Push(event);
        time += kFrameSeconds;
        input.BeginFrame(time, kFrameSeconds);
    }

    // Declared before input, so it is destroyed after it; input is handed a pointer to it.
    ScriptedInput script;
    Input input;
    double time = 0;
};

// --- Touches ---------------------------------------------------------------------------------

struct ExpectedTouch {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
    // Movement since the previous frame, not since the previous event; zero on the frame a contact
    // begins.
    Vector2 delta;
};

// The touches are the complete list expected after the events, in order; an empty list means that
// TouchCount() must be 0.
struct TouchFrame {
    std::vector<InputEvent> events;
    std::vector<ExpectedTouch> touches;
};

// The frames run in order on one Input, so what a frame expects depends on those before it.
struct TouchCase {
    const char* name;
    std::vector<TouchFrame> frames;
};

using P = TouchPhase;

// In the folding row the finger ends frame 0 at (3, 0), then moves to (4, 0) and (6, 1) and lifts
// at (7, 1): one kEnded with delta (7 - 3, 1 - 0) = (4, 1). Where a finger lifts and lands again
// in one frame, kEnded is shown first and kBegan waits for the next frame; the move that followed
// the landing is folded into its start position, (52, 50), and gives no delta.
const std::vector<TouchCase> kTouchCases = {
    {"down, move, still, up, gone",
     {{{TouchDownEvent{0, {10, 10}}}, {{0, P::kBegan, {10, 10}, {0, 0}}}},
      {{TouchMoveEvent{0, {15, 12}}}, {{0, P::kMoved, {15, 12}, {5, 2}}}},
      {{}, {{0, P::kStationary, {15, 12}, {0, 0}}}},
      {{TouchUpEvent{0, {15, 12}}}, {{0, P::kEnded, {15, 12}, {0, 0}}}},
      {{}, {}}}},
    {"down and up in one frame end on the next",
     {{{TouchDownEvent{0, {5, 5}}, TouchUpEvent{0, {5, 5}}}, {{0, P::kBegan, {5, 5}, {0, 0}}}},
      {{}, {{0, P::kEnded, {5, 5}, {0, 0}}}},
      {{}, {}}}},
    {"moves within a frame fold into one delta",
     {{{TouchDownEvent{0, {0, 0}}, TouchMoveEvent{0, {3, 0}}}, {{0, P::kBegan, {3, 0}, {0, 0}}}},
      {{TouchMoveEvent{0, {4, 0}}, TouchMoveEvent{0, {6, 1}}, TouchUpEvent{0, {7, 1}}},
       {{0, P::kEnded, {7, 1}, {4, 1}}}}}},
    {"two fingers keep their own phase and delta, in order of contact",
     {{{TouchDownEvent{3, {0, 0}}}, {{3, P::kBegan, {0, 0}, {0, 0}}}},
      {{TouchDownEvent{1, {100, 100}}, TouchMoveEvent{3, {2, 0}}},
       {{3, P::kMoved, {2, 0}, {2, 0}}, {1, P::kBegan, {100, 100}, {0, 0}}}},
      {{TouchMoveEvent{1, {90, 100}}},
       {{3, P::kStationary, {2, 0}, {0, 0}}, {1, P::kMoved, {90, 100}, {-10, 0}}}},
      {{TouchUpEvent{3, {2, 0}}},
       {{3, P::kEnded, {2, 0}, {0, 0}}, {1, P::kStationary, {90, 100}, {0, 0}}}},
      {{}, {{1, P::kStationary, {90, 100}, {0, 0}}}}}},
    {"cancel",
     {{{TouchDownEvent{0, {0, 0}}}, {{0, P::kBegan, {0, 0}, {0, 0}}}},
      {{TouchCancelEvent{0, {1, 1}}}, {{0, P::kCanceled, {1, 1}, {1, 1}}}},
      {{}, {}}}},
    {"a finger lifted and put down again in one frame begins anew next frame",
     {{{TouchDownEvent{0, {0, 0}}}, {{0, P::kBegan, {0, 0}, {0, 0}}}},
      {{TouchUpEvent{0, {0, 0}}, TouchDownEvent{0, {50, 50}}, TouchMoveEvent{0, {52, 50}}},
       {{0, P::kEnded, {0, 0}, {0, 0}}}},
      {{}, {{0, P::kBegan, {52, 50}, {0, 0}}}},
      {{}, {{0, P::kStationary, {52, 50}, {0, 0}}}}}},
    {"two taps of one finger in one frame stay two contacts, in order",
     {{{TouchDownEvent{0, {0, 0}}, TouchUpEvent{0, {0, 0}}, TouchDownEvent{0, {50, 50}},
        TouchUpEvent{0, {50, 50}}},
       {{0, P::kBegan, {0, 0}, {0, 0}}}},
      {{}, {{0, P::kEnded, {0, 0}, {0, 0}}}},
      {{}, {{0, P::kBegan, {50, 50}, {0, 0}}}},
      {{}, {{0, P::kEnded, {50, 50}, {0, 0}}}},
      {{}, {}}}},
    {"moves and lifts of an unknown finger are ignored",
     {{{TouchMoveEvent{4, {1, 1}}, TouchUpEvent{4, {1, 1}}}, {}}}},
};

TEST_F(InputTest, TouchPhasesOverFrames) {
    for (const TouchCase& c : kTouchCases) {
        SCOPED_TRACE(c.name);
        Input fresh;
        // Some rows end with a finger still down, such as finger 1 in the two-finger row. A new
        // Input per row keeps that contact out of the next row, while script and clock run on.
        fresh.SetSource(&script);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            for (const InputEvent& event : c.frames[f].events) script.Push(event);
            time += kFrameSeconds;
            fresh.BeginFrame(time, kFrameSeconds);
            const std::vector<ExpectedTouch>& expected = c.frames[f].touches;
            // Fatal on purpose: with a wrong count the loop below could index past the end of
            // Touches().
            ASSERT_EQ(fresh.TouchCount(), static_cast<int>(expected.size()));
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const Touch& touch = fresh.Touches()[i];
                EXPECT_EQ(touch.fingerId, expected[i].fingerId);
                EXPECT_EQ(touch.phase, expected[i].phase);
                // The coordinates are small whole numbers, which a float holds exactly, so sums
                // and differences can be compared without a tolerance.
                EXPECT_EQ(touch.position, expected[i].position);
                EXPECT_EQ(touch.deltaPosition, expected[i].delta);
            }
        }
    }
}

// Taps are chained so that each condition is tested by itself. The second tap lands (8, 2) away
// from the first lift, one frame later, and counts as 2; the third is quick but far away; the
// fourth is at the same place as the third but late. Both of these start again at 1.
TEST_F(InputTest, TouchDeltaTimeAndTapCount) {
    Frame({TouchDownEvent{0, {10, 10}}});
    // A contact that has just begun has no earlier sample to measure from. Code that divides by
    // deltaTime has to leave out this frame.
    EXPECT_EQ(input.GetTouch(0).deltaTime, 0.0f);
    EXPECT_EQ(input.GetTouch(0).tapCount, 1);
    Frame({TouchMoveEvent{0, {12, 10}}});
    EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, kFrameSeconds);  // velocity = delta / deltaTime
    Frame({TouchUpEvent{0, {12, 10}}});

    Frame({TouchDownEvent{1, {20, 12}}});  // quick and near: a double tap, whatever the finger
    EXPECT_EQ(input.GetTouch(0).tapCount, 2);
    Frame({TouchUpEvent{1, {20, 12}}});

    Frame({TouchDownEvent{0, {400, 400}}});  // far away
    EXPECT_EQ(input.GetTouch(0).tapCount, 1);
    Frame({TouchUpEvent{0, {400, 400}}});

    // Frame adds another 1/60 s, so the gap is just over a second. The position has not changed,
    // which leaves time as the deciding factor.
    time += 1.0;  // too late
    Frame({TouchDownEvent{0, {400, 400}}});
    EXPECT_EQ(input.GetTouch(0).tapCount, 1);
}

// With no touches, index 0 is already out of range: the caller gets a placeholder touch with
// finger id -1, and one warning is logged.
TEST_F(InputTest, GetTouchOutOfRangeWarns) {
    LogCapture log;
    Frame();
    const Touch none = input.GetTouch(0);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(log.Count(LogLevel::kWarning), 1);
}

// --- Keys and mouse buttons ------------------------------------------------------------------

struct KeyFrame {
    std::vector<InputEvent> events;
    // down and up mark the frame of a change, while held describes the state that frame shows. A
    // key pressed and released within one frame therefore still reads as held on it.
    bool held, down, up;
};

struct KeyCase {
    const char* name;
    std::vector<KeyFrame> frames;
};

// Rows use a single key. In the row with three changes, down, up and down all arrive in frame 0
// but show as pressed on frame 0, released on frame 1 and pressed on frame 2, though no more
// events come.
const std::vector<KeyCase> kKeyCases = {
    {"press and release in one frame: down now, up next frame",
     {{{KeyDownEvent{KeyCode::kW}, KeyUpEvent{KeyCode::kW}}, true, true, false},
      {{}, false, false, true},
      {{}, false, false, false}}},
    {"auto-repeat while held is not a new press",
     {{{KeyDownEvent{KeyCode::kW}}, true, true, false},
      {{KeyDownEvent{KeyCode::kW}, KeyDownEvent{KeyCode::kW}}, true, false, false}}},
    {"release and press again in one frame: up now, down next frame",
     {{{KeyDownEvent{KeyCode::kW}}, true, true, false},
      {{KeyUpEvent{KeyCode::kW}, KeyDownEvent{KeyCode::kW}}, false, false, true},
      {{}, true, true, false}}},
    {"three changes in one frame spread over three frames",
     {{{KeyDownEvent{KeyCode::kW}, KeyUpEvent{KeyCode::kW}, KeyDownEvent{KeyCode::kW}},
       true,
       true,
       false},
      {{}, false, false, true},
      {{}, true, true, false}}},
    {"a release with nothing held is ignored", {{{KeyUpEvent{KeyCode::kW}}, false, false, false}}},
};

TEST_F(InputTest, KeyChangesFoldOnePerFrame) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        Input fresh;
        fresh.SetSource(&script);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            for (const InputEvent& event : c.frames[f].events) script.Push(event);
            time += kFrameSeconds;
            fresh.BeginFrame(time, kFrameSeconds);
            EXPECT_EQ(fresh.GetKey(KeyCode::kW), c.frames[f].held);
            EXPECT_EQ(fresh.GetKeyDown(KeyCode::kW), c.frames[f].down);
            EXPECT_EQ(fresh.GetKeyUp(KeyCode::kW), c.frames[f].up);
            // W is the one key in play, so AnyKey must agree with its held state, and must be
            // false on the frame that reports the release.
            EXPECT_EQ(fresh.AnyKey(), c.frames[f].held);
        }
    }
}

// One change per frame is a limit for each key, not for the queue: the release of A waits for the
// second frame, yet the shift press behind it shows at once.
TEST_F(InputTest, KeysAreIndependent) {
    Frame({KeyDownEvent{KeyCode::kA}, KeyUpEvent{KeyCode::kA}, KeyDownEvent{KeyCode::kLeftShift}});
    EXPECT_TRUE(input.GetKeyDown(KeyCode::kA));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::kLeftShift));
    EXPECT_FALSE(input.GetKey(KeyCode::kB));
    EXPECT_FALSE(input.GetKey(KeyCode::kNone));
    Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::kA));
    EXPECT_TRUE(input.GetKey(KeyCode::kLeftShift));
}

// No release of Escape is pushed, so it is still down on the third frame; BackKeyDown reports the
// press, not the holding.
TEST_F(InputTest, BackKeyIsEscapeOnItsFrame) {
    Frame({KeyDownEvent{KeyCode::kBackspace}});
    EXPECT_FALSE(input.BackKeyDown());
    Frame({KeyDownEvent{KeyCode::kEscape}});
    EXPECT_TRUE(input.BackKeyDown());
    Frame();
    EXPECT_FALSE(input.BackKeyDown());
}

// Button 1 is pressed and released in one frame and spreads over two, as a key does. The press of
// button 7 is dropped and does not disturb the other buttons.
TEST_F(InputTest, MouseButtons) {
    Frame({MouseButtonDownEvent{1}, MouseButtonUpEvent{1}, MouseButtonDownEvent{7}});
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButton(7));
    // AnyKey counts mouse buttons as well as keys.
    EXPECT_TRUE(input.AnyKey());
    EXPECT_EQ(input.TouchCount(), 0);  // the mouse is not a touch
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_FALSE(input.AnyKey());
}

// --- Mouse motion, scroll, text --------------------------------------------------------------

TEST_F(InputTest, MouseAxesAreThisFramesMovementScaled) {
    Frame({MouseMoveEvent{{100, 100}}});
    EXPECT_EQ(input.MousePosition(), Vector2(100, 100));
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);  // the first position is a baseline, not a jump

    // Both moves fold into one step. x goes from 100 to 130, and 30 * 0.1 gives 3.0; y goes from
    // 100 to 90, and -10 * 0.1 gives -1.0.
    Frame({MouseMoveEvent{{110, 95}}, MouseMoveEvent{{130, 90}}});
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);

    // Without a move event the axes drop to 0, but the position stays where the pointer was last
    // seen.
    Frame();
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(input.MousePosition(), Vector2(130, 90));
}

TEST_F(InputTest, ScrollAndTextLastOneFrame) {
    // Within a frame, scroll steps add up, (0, 1) + (0, 2) = (0, 3), and typed pieces are joined
    // in order, multi-byte characters included.
    Frame({MouseScrollEvent{{0, 1}}, MouseScrollEvent{{0, 2}}, TextTypedEvent{"h"},
           TextTypedEvent{"\xC3\xA9"}});
    EXPECT_EQ(input.MouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(input.TypedText(), "h\xC3\xA9");
    Frame();
    EXPECT_EQ(input.MouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(input.TypedText(), "");
}

TEST_F(InputTest, LongTypedTextArrivesWholeWithoutSplittingACharacter) {
    // 15 ASCII bytes put the euro sign (3 bytes) across the first event's end.
    const std::string text =
        std::string(15, 'a') + "\xE2\x82\xAC" + std::string(40, 'b') + "\xF0\x9F\x98\x80";
    // The text is 15 + 3 + 40 + 4 = 62 bytes long. The first piece has to stop at 15 bytes,
    // because the next character would not fit whole.
    const std::vector<TextTypedEvent> pieces = TextTypedEvent::Pieces(text);
    ASSERT_GT(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text(), std::string(15, 'a'));
    std::string joined;
    for (const TextTypedEvent& piece : pieces) {
        // size() counts bytes, not characters, so this checks the room inside one event.
        EXPECT_LE(piece.text().size(), TextTypedEvent::kCapacity);
        joined += piece.text();
    }
    EXPECT_EQ(joined, text);

    // TypeText does the splitting itself, and a single frame collects all the pieces; text is not
    // spread over frames as key changes are.
    script.TypeText(text);
    Frame();
    EXPECT_EQ(input.TypedText(), text);
}

// --- Sources ---------------------------------------------------------------------------------

TEST_F(InputTest, SwitchingSourcesReleasesWhatWasHeld) {
    Frame({KeyDownEvent{KeyCode::kSpace}, MouseButtonDownEvent{0}, TouchDownEvent{0, {1, 1}}});
    // Without a source no release could ever arrive, so the next frame has to let go of key and
    // button by itself. The touch is canceled rather than ended, since the finger was not lifted.
    input.SetSource(nullptr);
    Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::kSpace));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::kCanceled);
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.AnyKey());
}

TEST(ScriptedInputTest, PollHandsOutDueEventsInTimeOrder) {
    ScriptedInput script;
    script.At(2.0, KeyDownEvent{KeyCode::kA})
        .At(1.0, KeyDownEvent{KeyCode::kB})
        .At(1.0, KeyDownEvent{KeyCode::kC})
        .KeyDown(KeyCode::kD);
    // Joins the names of the keys handed out by one poll. std::get throws on any other kind of
    // event, so the script here may hold key presses only.
    auto keys = [&](double time) {
        std::vector<InputEvent> out;
        script.Poll(time, out);
        std::string names;
        for (const InputEvent& event : out) {
            names += std::string(KeyCodeName(std::get<KeyDownEvent>(event).key));
        }
        return names;
    };
    EXPECT_EQ(keys(0.5), "D");   // pushed: the next poll, whatever its time
    EXPECT_EQ(keys(1.0), "BC");  // due at exactly its time; equal times keep their order
    EXPECT_EQ(keys(1.5), "");
    // A poll long after the due time of 2.0 still hands the event out; being late does not lose
    // it.
    EXPECT_EQ(keys(9.0), "A");
    EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(InputTest, TimedEventsReachTheFrameAtOrAfterTheirTime) {
    // Frames 1 to 3 poll at about 0.017, 0.033 and 0.05 s. Frame 4 polls at about 0.067 s and is
    // the first at or past 0.06.
    script.At(0.06, TouchDownEvent{0, {5, 5}});  // between the 3rd and 4th frame
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(input.TouchCount(), 0) << "frame " << frame;
    }
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::kBegan);
}

// --- Key names -------------------------------------------------------------------------------

TEST(KeyCodeTest, NamesRoundTrip) {
    // A code without a name would come back as kNone and fail here, so a newly added key also
    // needs its name.
    for (int i = 0; i < kKeyCodeCount; ++i) {
        const KeyCode key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
    }
    EXPECT_EQ(KeyCodeFromName("W"), KeyCode::kW);
    EXPECT_EQ(KeyCodeFromName("space"), KeyCode::kSpace);
    EXPECT_EQ(KeyCodeFromName("LeftArrow"), KeyCode::kLeftArrow);
    EXPECT_EQ(KeyCodeFromName("F11"), KeyCode::kF11);
    EXPECT_EQ(KeyCodeFromName("Alpha7"), KeyCode::kAlpha7);
    // Unknown and empty names give kNone, and a code past the end gives an empty name; neither
    // direction needs a range check by the caller.
    EXPECT_EQ(KeyCodeFromName("F13"), KeyCode::kNone);
    EXPECT_EQ(KeyCodeFromName(""), KeyCode::kNone);
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(kKeyCodeCount)), "");
}

}  // namespace
}  // namespace fp
