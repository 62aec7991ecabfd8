/*
 * Checks how browser key codes and touch identifiers become the engine's keys and finger numbers.
 * The key cases are independent of one another, while the finger slots remember earlier touches,
 * so the order of calls in those tests matters.
 */
#include "engine/window/DomKeys.h"

#include <gtest/gtest.h>

namespace fp {
namespace {

TEST(DomKeys, PhysicalCodesBecomeTheGamesKeys) {
    struct Case {
        const char* code;
        KeyCode key;
    };
    // The near misses guard against loose parsing: F0 and F13 lie just outside F1 to F12, "F1x"
    // and "KeyAB" have a character too many, "Keya" has the wrong case and "Digit" lacks its
    // number.
    const Case cases[] = {
        {"KeyA", KeyCode::kA},
        {"KeyZ", KeyCode::kZ},
        {"Digit0", KeyCode::kAlpha0},
        {"Digit9", KeyCode::kAlpha9},
        {"F1", KeyCode::kF1},
        {"F9", KeyCode::kF9},
        {"F10", KeyCode::kF10},
        {"F12", KeyCode::kF12},
        {"Space", KeyCode::kSpace},
        {"NumpadEnter", KeyCode::kReturn},
        {"ShiftLeft", KeyCode::kLeftShift},
        {"ArrowRight", KeyCode::kRightArrow},
        // Keys the game does not know stay the browser's.
        {"F13", KeyCode::kNone},
        {"F0", KeyCode::kNone},
        {"F1x", KeyCode::kNone},
        {"Keya", KeyCode::kNone},
        {"KeyAB", KeyCode::kNone},
        {"Digit", KeyCode::kNone},
        {"Numpad1", KeyCode::kNone},
        {"", KeyCode::kNone},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyCodeFromDomCode(c.code), c.key) << c.code;
}

TEST(FingerSlots, TouchesGetTheLowestFreeFingerAndKeepIt) {
    FingerSlots fingers;
    // Browsers number touches as they like, often with large or growing identifiers.
    EXPECT_EQ(fingers.Press(1001), 0);
    EXPECT_EQ(fingers.Press(7), 1);
    EXPECT_EQ(fingers.Press(1001), 0) << "a second start of the same touch keeps its finger";
    EXPECT_EQ(fingers.Find(7), 1);
    EXPECT_EQ(fingers.Release(1001), 0);
    EXPECT_EQ(fingers.Find(1001), -1);
    EXPECT_EQ(fingers.Press(42), 0) << "a lifted finger's id is given out again";
    EXPECT_EQ(fingers.Find(7), 1) << "the other touch keeps its finger";
    EXPECT_EQ(fingers.Release(5), -1) << "an unknown touch frees nothing";
}

TEST(FingerSlots, AnEleventhTouchIsIgnoredUntilAFingerLifts) {
    FingerSlots fingers;
    // Touches 100, 101 and so on take fingers 0, 1 and so on until no slot is free.
    for (long id = 0; id < FingerSlots::kCapacity; ++id) EXPECT_EQ(fingers.Press(100 + id), id);
    EXPECT_EQ(fingers.Press(500), -1);
    EXPECT_EQ(fingers.Find(500), -1);
    EXPECT_EQ(fingers.Release(500), -1);
    // Touch 103 held finger 3, so that is the only free slot and touch 500 gets it on its next
    // press.
    EXPECT_EQ(fingers.Release(103), 3);
    EXPECT_EQ(fingers.Press(500), 3);
}

}  // namespace
}  // namespace fp
