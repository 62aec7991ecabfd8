/*
 * Follows pointers from scripted touches or a mouse to the widget that ends up handling them. A
 * press goes to the topmost raycast target under it, by canvas sort order and then hierarchy, and
 * each kind of event climbs from there to an ancestor that handles it. Tests record the outcome as
 * click counters or as a shared log of strings, whose order shows who got what and when. Tables of
 * cases reuse one scene, so each case resets its counters or log and ends with its pointer
 * released.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/MovementJoystick.h"
#include "engine/ui/Text.h"

namespace fp::test {
namespace {

class Routing : public UiFixture {
protected:
    // The callback keeps the pointer to the counter, so the counter has to stay alive as long as
    // the scene may deliver a click.
    Button& MakeButton(const std::string& name, Rect where, int* clicks) {
        Button& button = Panel(name, where).AddComponent<Button>();
        button.onClick.Add([clicks] { ++*clicks; });
        return button;
    }
    std::vector<std::string> log;
};

struct HitCase {
    Vector2 point;
    bool labelIsTarget;
    bool upperIsTarget;
    std::vector<std::string> expected;
};

TEST_F(Routing, TopmostRaycastTargetTakesThePress) {
    // The point (120, 120) lies in the lower panel only, (200, 200) in both panels, and the label
    // covers both of them. The cases then switch targets on and off over the same points.
    Entity& lower = Panel("Lower", {100, 100, 200, 200});
    lower.AddComponent<PointerLog>("lower", kPointerClick, &log);
    Entity& upper = Panel("Upper", {150, 150, 200, 200});  // later sibling: on top
    upper.AddComponent<PointerLog>("upper", kPointerClick, &log);
    Entity& label = CreateUiEntity(scene, "Label", &canvas->entity());
    Place(*label.GetComponent<RectTransform>(), {100, 100, 300, 300});
    Text& text = label.AddComponent<Text>();
    text.text = "over everything";

    const HitCase cases[] = {
        {{120, 120}, false, true, {"lower:click"}},
        {{200, 200}, false, true, {"upper:click"}},
        {{200, 200}, true, true, {}},  // a label that takes pointers blocks, and handles nothing
        {{200, 200}, false, false, {"lower:click"}},
        {{600, 600}, false, true, {}},
    };
    for (const HitCase& c : cases) {
        log.clear();
        // Both flags are set for each case, so none depends on what the case before it left
        // behind.
        text.raycastTarget = c.labelIsTarget;
        upper.GetComponent<Image>()->raycastTarget = c.upperIsTarget;
        Tap(c.point);
        EXPECT_EQ(log, c.expected) << c.point.x << "," << c.point.y << " label "
                                   << c.labelIsTarget << " upper " << c.upperIsTarget;
    }
}

TEST_F(Routing, HigherCanvasSortOrderWinsOverHierarchy) {
    Entity& popupRoot = CreateUiEntity(scene, "Popups");
    Canvas& popups = popupRoot.AddComponent<Canvas>();
    // The fixture sizes only its own canvas. This one gets the same size so that (10, 10) means
    // the same spot in both.
    popups.SetPixelSize({1280, 720});
    Panel("Popup", {0, 0, 500, 500}, &popupRoot).AddComponent<PointerLog>("popup", kPointerClick, &log);
    Panel("Hud", {0, 0, 500, 500}).AddComponent<PointerLog>("hud", kPointerClick, &log);

    // The popups' canvas was created second, so on a tie it is on top and takes the first tap. At
    // -1 it drops below the HUD, which takes the second.
    popups.sortOrder = 0;  // tie: the canvas first in the hierarchy is below
    Tap({10, 10});
    popups.sortOrder = -1;
    Tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"popup:click", "hud:click"}));
}

enum class Act { kDown, kMove, kUp, kCancel };
// One touch action, followed by a frame of its own.
struct Step {
    Act act;
    Vector2 at;
};
struct ClickCase {
    const char* name;
    std::vector<Step> steps;
    int clicksOnA;
    int clicksOnB;
};

TEST_F(Routing, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0;
    int b = 0;
    MakeButton("A", {100, 100, 100, 100}, &a);
    MakeButton("B", {300, 100, 100, 100}, &b);
    const Vector2 onA{150, 150};
    const Vector2 onB{350, 150};
    // A click is decided at release: sliding off and back still counts, while a press that began
    // on nothing does not become a click by sliding onto A. A release over B clicks neither
    // button, because the press belongs to A.
    const ClickCase cases[] = {
        {"tap", {{Act::kDown, onA}, {Act::kUp, onA}}, 1, 0},
        {"slide off to B", {{Act::kDown, onA}, {Act::kMove, onB}, {Act::kUp, onB}}, 0, 0},
        {"release on B", {{Act::kDown, onA}, {Act::kUp, onB}}, 0, 0},
        {"off and back", {{Act::kDown, onA}, {Act::kMove, onB}, {Act::kMove, onA}, {Act::kUp, onA}},
         1, 0},
        {"canceled", {{Act::kDown, onA}, {Act::kCancel, onA}}, 0, 0},
        {"press on nothing", {{Act::kDown, {700, 700}}, {Act::kMove, onA}, {Act::kUp, onA}}, 0, 0},
    };
    for (const ClickCase& c : cases) {
        a = b = 0;
        for (const Step& step : c.steps) {
            switch (step.act) {
                case Act::kDown: script.TouchDown(0, step.at); break;
                case Act::kMove: script.TouchMove(0, step.at); break;
                case Act::kUp: script.TouchUp(0, step.at); break;
                case Act::kCancel: script.TouchCancel(0, step.at); break;
            }
            // Stepping after each action lets the event system see each one separately, in order.
            scene.Step(1);
        }
        EXPECT_EQ(a, c.clicksOnA) << c.name;
        EXPECT_EQ(b, c.clicksOnB) << c.name;
    }
}

TEST_F(Routing, AFingerOnTheJoystickAndAnotherOnAButtonEachGoTheirOwnWay) {
    Entity& area = Panel("Stick", {100, 100, 200, 200});  // centre (200, 200)
    MovementJoystick& stick = area.AddComponent<MovementJoystick>();
    int clicks = 0;
    MakeButton("Attack", {1000, 100, 100, 100}, &clicks);

    script.TouchDown(0, {200, 200});
    scene.Step(1);
    // The stick's move and the second finger's press arrive in the same frame, so the two have to
    // be told apart by finger.
    script.TouchMove(0, {250, 200});
    script.TouchDown(1, {1050, 150});
    scene.Step(1);
    script.TouchMove(1, {1060, 150});  // the button finger moving must not move the stick
    scene.Step(1);
    script.TouchUp(1, {1060, 150});
    scene.Step(1);

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick.isDragging());
    // Finger 0 is 50 pixels right of the centre, and 50 / 100 = 0.5. Had the stick followed finger
    // 1 at x = 1060, it would be at full deflection.
    EXPECT_EQ(stick.rawAxis(), Vector2(0.5f, 0));

    script.TouchUp(0, {250, 200});
    scene.Step(1);
    EXPECT_FALSE(stick.isDragging());
    // Lifting the stick's finger must not add a click to the button.
    EXPECT_EQ(clicks, 1);
}

struct DragCase {
    float move;
    std::vector<std::string> expected;
};

TEST_F(Routing, EventsBubblePerKindAndADragOnTheParentCancelsTheClick) {
    Entity& panel = Panel("ScrollPanel", {0, 0, 600, 600});
    // The masks split the events: the panel takes drags, the button takes down and up, and both
    // take clicks. A click goes to the button alone, as the nearer ancestor of the icon.
    panel.AddComponent<PointerLog>("panel", kDragEvents | kPointerClick, &log);
    Entity& button = Panel("Button", {100, 100, 200, 100}, &panel);
    button.AddComponent<PointerLog>("button", kPointerDown | kPointerUp | kPointerClick, &log);
    Panel("Icon", {0, 0, 200, 100}, &button);  // the graphic actually hit; handles nothing

    // At 3 pixels no drag event is sent and the click survives. At 20 the panel gets begin and
    // drag in the same frame, the button still gets its up before the panel's end, and neither of
    // them gets a click.
    const DragCase cases[] = {
        {3, {"button:down", "button:up", "button:click"}},  // under the drag threshold
        {20, {"button:down", "panel:begin", "panel:drag", "button:up", "panel:end"}},
    };
    for (const DragCase& c : cases) {
        log.clear();
        script.TouchDown(0, {150, 150});
        scene.Step(1);
        script.TouchMove(0, {150 + c.move, 150});
        scene.Step(1);
        script.TouchUp(0, {150 + c.move, 150});
        scene.Step(1);
        EXPECT_EQ(log, c.expected) << "move " << c.move;
    }
}

struct MouseCase {
    bool touchSupported;
    UiEventSystem::MouseRouting routing;
    int clicks;
};

TEST_F(Routing, MouseIsOneMorePointerWhereConfigured) {
    int clicks = 0;
    MakeButton("Play", {100, 100, 100, 100}, &clicks);
    using R = UiEventSystem::MouseRouting;
    // Touch support matters only for kWhenNoTouchSupport, where it turns the mouse off; the
    // kAlways case clicks in spite of it.
    const MouseCase cases[] = {
        {false, R::kWhenNoTouchSupport, 1},
        {true, R::kWhenNoTouchSupport, 0},
        {true, R::kAlways, 1},
        {false, R::kNever, 0},
    };
    for (const MouseCase& c : cases) {
        clicks = 0;
        InputSystem::Of(scene).SetTouchSupported(c.touchSupported);
        events->SetMouseRouting(c.routing);
        // The mouse is moved and a frame stepped before the press, so the press starts with the
        // pointer already on the button.
        script.MouseMove({150, 150});
        scene.Step(1);
        script.MouseDown(0);
        scene.Step(1);
        script.MouseUp(0);
        scene.Step(1);
        EXPECT_EQ(clicks, c.clicks) << "touch " << c.touchSupported;
    }
}

TEST_F(Routing, PointerOverWidgetCountsOnlyRaycastTargets) {
    Panel("Panel", {100, 100, 100, 100});
    Entity& label = CreateUiEntity(scene, "Label", &canvas->entity());
    Place(*label.GetComponent<RectTransform>(), {500, 100, 100, 100});
    // The text's raycastTarget is left at its default, which is off, so the finger over the label
    // counts as over nothing.
    label.AddComponent<Text>();

    script.TouchDown(0, {150, 150});
    script.TouchDown(1, {550, 150});
    scene.Step(1);
    EXPECT_TRUE(events->IsPointerOverWidget(0));
    EXPECT_FALSE(events->IsPointerOverWidget(1));
    script.TouchUp(0, {150, 150});
    // Two frames: the first sees the lift, and the check applies to the one after it.
    scene.Step(2);
    EXPECT_FALSE(events->IsPointerOverWidget(0));  // lifted
}

TEST_F(Routing, ACanvasEnabledAgainKeepsItsPlaceInTheHierarchy) {
    Panel("Hud", {0, 0, 500, 500}).AddComponent<PointerLog>("hud", kPointerClick, &log);
    Entity& popupRoot = CreateUiEntity(scene, "Popups");  // later in the hierarchy: on top
    popupRoot.AddComponent<Canvas>().SetPixelSize({1280, 720});
    Panel("Popup", {0, 0, 500, 500}, &popupRoot).AddComponent<PointerLog>("popup", kPointerClick, &log);

    canvas->SetEnabled(false);
    // Enabling last must not put this canvas on top. If ties went by the order of going live, the
    // HUD would take the first tap; going by hierarchy, the popup does.
    canvas->SetEnabled(true);  // went live again after the popups' canvas
    Tap({10, 10});
    // With the popups hidden the tap reaches the HUD, and showing them again puts the popup back
    // on top.
    popupRoot.SetActive(false);
    Tap({10, 10});
    popupRoot.SetActive(true);
    Tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"popup:click", "hud:click", "popup:click"}));
}

// Logs hover changes without a name, as one widget is watched. The log is borrowed and has to
// outlive the component's events.
class HoverLog : public Component, public PointerHandler {
public:
    explicit HoverLog(std::vector<std::string>* log) : log_(log) {}
    PointerEventMask HandledPointerEvents() const override { return kPointerEnter | kPointerExit; }
    void OnPointerEnter(const PointerEventData&) override { log_->push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { log_->push_back("exit"); }

private:
    std::vector<std::string>* log_;
};

TEST_F(Routing, ARestingMouseKeepsItsHoverUntilItMovesOrTheWidgetGoes) {
    // Routes the mouse whatever the touch support, so the test does not depend on that setting.
    events->SetMouseRouting(UiEventSystem::MouseRouting::kAlways);
    Entity& widget = Panel("Widget", {100, 100, 100, 100});
    widget.AddComponent<HoverLog>(&log);
    script.MouseMove({150, 150});
    scene.Step(1);
    // Frames without movement must neither repeat the enter nor send an exit.
    scene.Step(3);  // resting
    EXPECT_EQ(log, std::vector<std::string>{"enter"});
    EXPECT_TRUE(events->IsPointerOverWidget(UiEventSystem::kMousePointerId));

    widget.SetActive(false);
    scene.Step(1);
    EXPECT_FALSE(events->IsPointerOverWidget(UiEventSystem::kMousePointerId))
        << "the hovered widget went away under the resting mouse";
    widget.SetActive(true);
    // Still inside the widget, so this move brings the second enter.
    script.MouseMove({160, 150});
    scene.Step(1);
    script.MouseMove({600, 600});
    scene.Step(1);
    scene.Step(2);
    // Hiding the widget logged no exit, which is why two enters stand in a row. The one exit comes
    // from moving off to (600, 600), and the two resting frames after it add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "enter", "exit"}));
    EXPECT_FALSE(events->IsPointerOverWidget(UiEventSystem::kMousePointerId));
}

}  // namespace
}  // namespace fp::test
