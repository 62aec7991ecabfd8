/*
 * Checks that queued window events come out once and in order, and that the input model can read
 * them as its source when a frame begins.
 */
#include "engine/window/EventQueue.h"

#include <gtest/gtest.h>

#include "engine/platform/Input.h"

namespace fp {
namespace {

TEST(EventQueue, HandsOutEveryEventOnceInArrivalOrder) {
    EventQueue queue;
    queue.Push(MouseMoveEvent{{10, 20}});
    queue.Push(MouseButtonDownEvent{0});
    queue.Push(KeyDownEvent{KeyCode::kW});
    std::vector<InputEvent> out;
    queue.Poll(0, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<MouseMoveEvent>(out[0]));
    EXPECT_TRUE(std::holds_alternative<MouseButtonDownEvent>(out[1]));
    EXPECT_EQ(std::get<KeyDownEvent>(out[2]).key, KeyCode::kW);
    // Polls into a new vector, so an empty result proves the first Poll drained the queue.
    std::vector<InputEvent> again;
    queue.Poll(1, again);
    EXPECT_TRUE(again.empty());
}

TEST(EventQueue, FeedsTheInputModelAsAMouse) {
    EventQueue queue;
    Input input;
    input.SetSource(&queue);
    queue.Push(MouseMoveEvent{{100, 50}});
    queue.Push(MouseButtonDownEvent{0});
    input.BeginFrame(0, 1 / 60.0f);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), (Vector2{100, 50}));
    // The release goes in after the first frame, so the press and the release are seen in separate
    // frames.
    queue.Push(MouseButtonUpEvent{0});
    input.BeginFrame(1 / 60.0, 1 / 60.0f);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

}  // namespace
}  // namespace fp
