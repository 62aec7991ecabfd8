/*
 * Checks the geometry that drawing and hit testing rest on: the canvas scale, the screen rects of
 * anchored and nested widgets, the drawing order and the fitting of sprites. Expected rects are in
 * screen pixels with the origin at the bottom left. The tests change sizes, scales or fields and
 * read the result straight away, without stepping a frame, so these queries have to reflect the
 * current state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"

namespace fp::test {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A match of 0 follows the width ratio and 1 the height ratio, both against 1280x720.
struct ScaleCase {
    Vector2 pixels;
    float match;
    float expected;
};

TEST(CanvasScale, FollowsTheWindowAgainstTheReference) {
    // At 1920x720 the ratios are 1.5 and 1. The blend at 0.5 is 1.5^0.5 * 1^0.5, about 1.225,
    // where a linear blend would give 1.25.
    const ScaleCase cases[] = {
        {{1280, 720}, 0.0f, 1.0f},
        {{2560, 1440}, 0.5f, 2.0f},
        {{1920, 720}, 0.0f, 1.5f},             // width matched
        {{1920, 720}, 1.0f, 1.0f},             // height matched
        {{1920, 720}, 0.5f, std::sqrt(1.5f)},  // logarithmic blend
        {{640, 720}, 0.0f, 0.5f},
    };
    Scene scene;
    Canvas& canvas = scene.CreateEntity("Canvas").AddComponent<Canvas>();
    for (const ScaleCase& c : cases) {
        canvas.SetPixelSize(c.pixels);
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-4f)
            << c.pixels.x << "x" << c.pixels.y << " match " << c.match;
    }
}

class Layout : public UiFixture {};

TEST_F(Layout, CornerAnchoredRectScalesWithTheWindow) {
    // A button 20 units in from the bottom-right corner, as a phone HUD places it.
    Entity& button = CreateUiEntity(scene, "Jump", &canvas->entity());
    RectTransform& rect = *button.GetComponent<RectTransform>();
    rect.SetAnchors({1, 0}, {1, 0});
    rect.pivot = {1, 0};
    rect.anchoredPosition = {-20, 20};
    rect.sizeDelta = {100, 50};

    // The pivot sits 20 in from the corner, at (1260, 20), and the rect extends 100 to its left,
    // so x is 1160. At scale 2 the same sum is 2560 - 40 - 200 = 2320.
    ExpectRect(rect.ScreenRect(), {1160, 20, 100, 50});
    canvas->SetPixelSize({2560, 1440});
    ExpectRect(rect.ScreenRect(), {2320, 40, 200, 100});
    // A wider window at the same height keeps the size under height matching.
    canvas->matchWidthOrHeight = 1;
    canvas->SetPixelSize({1920, 720});
    ExpectRect(rect.ScreenRect(), {1800, 20, 100, 50});
}

TEST_F(Layout, NestedRectsResolveAgainstTheParentAndItsScale) {
    Entity& panel = Panel("Panel", {100, 100, 200, 100});
    Entity& inset = CreateUiEntity(scene, "Inset", &panel);
    RectTransform& rect = *inset.GetComponent<RectTransform>();
    rect.Stretch();
    rect.sizeDelta = {-20, -20};  // 10 in from every edge
    ExpectRect(rect.ScreenRect(), {110, 110, 180, 80});

    // Scaling the panel around its centre pivot takes the child along.
    RectTransform& panelRect = *panel.GetComponent<RectTransform>();
    // Moving the pivot would shift the rect, so the position moves with it: (200, 150) is the
    // centre of the old rect, and the panel stays where it was until it is scaled.
    panelRect.pivot = {0.5f, 0.5f};
    panelRect.anchoredPosition = {200, 150};
    panel.transform().SetLocalScale({2, 2, 1});
    ExpectRect(panelRect.ScreenRect(), {0, 50, 400, 200});
    // The inset scales too: 10 units become 20 pixels on each side, so 400x200 shrinks to 360x160
    // and starts at (20, 70).
    ExpectRect(rect.ScreenRect(), {20, 70, 360, 160});

    // An entity without a rect in between is transparent to layout.
    Entity& group = scene.CreateEntity("Group", &panel.transform());
    Entity& deep = CreateUiEntity(scene, "Deep", &group);
    deep.GetComponent<RectTransform>()->Stretch();
    ExpectRect(deep.GetComponent<RectTransform>()->ScreenRect(), panelRect.ScreenRect());
}

TEST_F(Layout, DrawOrderFollowsCanvasSortOrderThenHierarchy) {
    Image& back = *Panel("Back", {0, 0, 10, 10}).GetComponent<Image>();
    Entity& parent = Panel("Parent", {0, 0, 10, 10});
    Image& child = *Panel("Child", {0, 0, 10, 10}, &parent).GetComponent<Image>();
    Image& front = *Panel("Front", {0, 0, 10, 10}).GetComponent<Image>();

    // A canvas later in the hierarchy but sorted lower draws first.
    Entity& underlayRoot = CreateUiEntity(scene, "Underlay");
    underlayRoot.AddComponent<Canvas>().sortOrder = -1;
    Image& under = *Panel("Under", {0, 0, 10, 10}, &underlayRoot).GetComponent<Image>();
    Image& hidden = *Panel("Hidden", {0, 0, 10, 10}).GetComponent<Image>();
    hidden.SetEnabled(false);

    // Within a canvas a parent draws before its child, and the child before the parent's next
    // sibling. The disabled image is left out altogether.
    const std::vector<Graphic*> expected = {&under, &back, parent.GetComponent<Image>(), &child,
                                            &front};
    EXPECT_EQ(CollectGraphicsInDrawOrder(scene), expected);
    // The underlay draws first but does not count as the first canvas, so its lower sort order
    // plays no part here.
    EXPECT_EQ(FindFirstCanvas(scene), canvas);
}

TEST(ImageFit, PreserveAspectFitsTheSpriteInsideTheRect) {
    Scene scene;
    Entity& entity = CreateUiEntity(scene, "Icon");
    Place(*entity.GetComponent<RectTransform>(), {0, 0, 200, 100});
    Image& image = entity.AddComponent<Image>();
    image.sprite = {"icon", {50, 50}};
    ExpectRect(image.DrawRect(), {0, 0, 200, 100});
    image.preserveAspect = true;
    // The 50x50 sprite could grow 4 times in width but only 2 in height. The smaller factor wins,
    // giving 100x100, centred with (200 - 100) / 2 = 50 left on each side.
    ExpectRect(image.DrawRect(), {50, 0, 100, 100});
    image.sprite.size = {400, 100};
    // Now the width limits: 200 / 400 = 0.5 gives 200x50, with 25 above and below.
    ExpectRect(image.DrawRect(), {0, 25, 200, 50});
}

}  // namespace
}  // namespace fp::test
