#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UprightPlacement.h"

namespace fp::test {
namespace {

class UprightPlacementTest : public UiFixture {};

// A panel at the top centre of a wide screen goes below the top corners when the phone is held
// upright, and comes back when it is turned again.
TEST_F(UprightPlacementTest, FollowsTheScreenBothWays) {
    Entity& panel = CreateUiEntity(canvas->entity(), "Level", {0.5f, 1}, {0, -44}, {460, 68});
    RectTransform& rect = *panel.GetComponent<RectTransform>();
    panel.AddComponent<UprightPlacement>().Set({0.5f, 1}, {0, -280}, {400, 60});
    const Rect wide = rect.ScreenRect();

    struct Turn {
        Vector2 pixels;
        Vector2 anchoredPosition;
        Vector2 size;
    };
    const Turn turns[] = {
        {{720, 1280}, {0, -280}, {400, 60}},
        {{720, 1280}, {0, -280}, {400, 60}},  // no second capture while upright
        {{1280, 720}, {0, -44}, {460, 68}},
        {{540, 960}, {0, -280}, {400, 60}},
    };
    for (const Turn& t : turns) {
        canvas->SetPixelSize(t.pixels);
        scene.Step(1);
        EXPECT_EQ(rect.anchoredPosition, t.anchoredPosition) << t.pixels.x << "x" << t.pixels.y;
        EXPECT_EQ(rect.sizeDelta, t.size) << t.pixels.x << "x" << t.pixels.y;
    }
    canvas->SetPixelSize({1280, 720});
    scene.Step(1);
    EXPECT_EQ(rect.ScreenRect().Position(), wide.Position());
}

// Built while the phone is already upright (a page opened in portrait), the widget starts at
// its upright place and still knows the wide one.
TEST_F(UprightPlacementTest, BuiltUprightStartsThereAndKnowsTheWidePlace) {
    canvas->SetPixelSize({540, 960});
    Entity& line = CreateUiEntity(canvas->entity(), "Quest", {0.5f, 1}, {0, -104}, {560, 44});
    RectTransform& rect = *line.GetComponent<RectTransform>();
    line.AddComponent<UprightPlacement>().Set({0.5f, 1}, {0, -350}, {560, 44});
    EXPECT_EQ(rect.anchoredPosition, (Vector2{0, -350}));
    canvas->SetPixelSize({960, 540});
    scene.Step(1);
    EXPECT_EQ(rect.anchoredPosition, (Vector2{0, -104}));
}

}  // namespace
}  // namespace fp::test
