/*
 * Checks that held movement keys give a stick direction that is no longer than 1, with opposite
 * keys cancelling out.
 */
#include "engine/window/KeyboardStick.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/ScriptedInput.h"

namespace fp {
namespace {

struct StickCase {
    std::vector<KeyCode> held;
    Vector2 expected;
};

TEST(KeyboardStick, MovementKeysGiveADirectionOfAtMostUnitLength) {
    // Two keys at right angles sum to (1, 1), which has length 1.414; scaled to length 1, both
    // parts become about 0.707.
    const float d = 1 / std::sqrt(2.0f);
    const StickCase cases[] = {
        {{}, {0, 0}},
        {{KeyCode::kW}, {0, 1}},
        {{KeyCode::kUpArrow}, {0, 1}},
        {{KeyCode::kS}, {0, -1}},
        {{KeyCode::kA}, {-1, 0}},
        {{KeyCode::kRightArrow}, {1, 0}},
        {{KeyCode::kW, KeyCode::kD}, {d, d}},
        {{KeyCode::kDownArrow, KeyCode::kLeftArrow}, {-d, -d}},
        {{KeyCode::kW, KeyCode::kS}, {0, 0}},
        {{KeyCode::kW, KeyCode::kUpArrow}, {0, 1}},  // two keys for one way do not add up
        {{KeyCode::kSpace}, {0, 0}},
    };
    for (const StickCase& c : cases) {
        // A fresh script and input for each case, so keys held in one do not carry over to the
        // next.
        ScriptedInput script;
        Input input;
        input.SetSource(&script);
        // Keys go down before BeginFrame, which is where the input model takes in its source's
        // events.
        for (KeyCode key : c.held) script.KeyDown(key);
        input.BeginFrame(0, 1 / 60.0f);
        const Vector2 axis = KeyboardStickAxis(input);
        EXPECT_NEAR(axis.x, c.expected.x, 1e-5) << c.held.size() << " keys";
        EXPECT_NEAR(axis.y, c.expected.y, 1e-5) << c.held.size() << " keys";
    }
}

}  // namespace
}  // namespace fp
