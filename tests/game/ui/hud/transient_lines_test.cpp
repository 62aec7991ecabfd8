// The port button's cycle and cool-down, the flashing line's restarts and the quest title's
// fade, stepped on a bare scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/FadingText.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/ui/hud/PortalButton.h"

namespace fp::test {
namespace {

// Init is told that place 2 is the spawn, so the first port goes to the one after it, (2 + 1) % 3
// = 0, and the cycle then runs 1, 2 and back to 0.
TEST(PortalButtonTest, PortsWalkThePlacesAfterTheSpawnAndWaitOutTheCoolDownInGameTime) {
    Scene scene;
    std::vector<Ref<Transform>> places;
    for (int i = 0; i < 3; ++i) {
        Entity& place = scene.CreateEntity("Place" + std::to_string(i));
        place.transform().SetPosition({static_cast<float>(i) * 10, 0, 0});
        places.emplace_back(place.transform());
    }
    Entity& e = CreateUiEntity(scene, "Port");
    e.AddComponent<Image>();
    Button& button = e.AddComponent<Button>();
    auto& port = e.AddComponent<PortalButton>();
    std::vector<float> reached;
    // Keeping x alone is enough to tell the places apart, since they stand at x = 0, 10 and 20.
    port.OnPortPlayer = [&](Vector3 at) { reached.push_back(at.x); };
    port.Init(places, 2);

    button.Click();
    button.Click();  // cooling down
    EXPECT_EQ(reached, std::vector<float>({0}));
    // At time scale 0, thirty seconds pass without any game time. A cool-down counted on unscaled
    // time would be 30 s further on here, and the click would port.
    scene.time().SetTimeScale(0);
    scene.Advance(30);
    button.Click();
    EXPECT_EQ(reached.size(), 1u) << "a paused game holds the cool-down";
    scene.time().SetTimeScale(1);
    // Nineteen seconds of game time still fall short of the cool-down, so the list keeps its
    // single entry.
    scene.Advance(19);
    button.Click();
    EXPECT_EQ(reached.size(), 1u);
    // Each wait outlasts the whole cool-down by half a second, so all three clicks port, adding
    // 10, 20 and, after the wrap, 0.
    for (int i = 0; i < 3; ++i) {
        scene.Advance(PortalButton::kCoolDown + 0.5f);
        button.Click();
    }
    EXPECT_EQ(reached, std::vector<float>({0, 10, 20, 0}));
}

TEST(FlashUIElementTest, ASecondFlashRestartsWithItsTextAndAnEmptyTextKeepsTheLine) {
    Scene scene;
    Entity& e = CreateUiEntity(scene, "Line");
    Text& text = e.AddComponent<Text>();
    auto& flash = e.AddComponent<FlashUIElement>();
    // The line starts hidden, so Flash itself has to activate the entity.
    e.SetActive(false);
    flash.Flash(0.25f, 4, "Ambush Attack");
    EXPECT_TRUE(e.activeSelf());
    scene.Advance(1.5f);
    flash.Flash(0.25f, 4, "Level Up!!!");
    EXPECT_EQ(text.text, "Level Up!!!");
    // This is 3 s after the first flash began and 1.5 s after the second. The first one's 2 s end
    // (4 flashes of 2 x 0.25 s) must not hide the line.
    scene.Advance(1.5f);
    EXPECT_TRUE(e.activeSelf()) << "the second flash runs its own 2 s";
    // One flash lasts 2 x 0.25 = 0.5 s, so the 0.6 s step below goes past its end and the entity
    // is switched off.
    flash.Flash(0.25f, 1, "");
    EXPECT_EQ(text.text, "Level Up!!!");
    scene.Advance(0.6f);
    EXPECT_FALSE(e.activeSelf());
}

TEST(FadingTextTest, TheTitleFadesOutToClearBlackThenInToWhiteWithTheNewWords) {
    for (bool realTime : {true, false}) {
        Scene scene;
        Entity& e = CreateUiEntity(scene, "Quest");
        Text& text = e.AddComponent<Text>();
        text.text = "old";
        auto& fading = e.AddComponent<FadingText>();
        fading.duration = 2;
        fading.isTimeScaleIndependent = realTime;
        scene.time().SetTimeScale(0);
        fading.Show("Hunt a rabbit");
        // A duration of 2 gives one second out and one second in. At 1.05 s the words have been
        // swapped and the fade back in has only reached about 0.05, hence the bounds of 0.1 on
        // alpha and red.
        scene.Advance(1.05f);
        if (!realTime) {
            EXPECT_EQ(text.text, "old") << "on scaled time a paused game holds the fade";
            continue;
        }
        EXPECT_EQ(text.text, "Hunt a rabbit");
        EXPECT_LT(text.color.a, 0.1f);
        EXPECT_LT(text.color.r, 0.1f);
        // The total is now 2.05 s, past the full duration, so the colour must have landed exactly
        // on white.
        scene.Advance(1.0f);
        EXPECT_EQ(text.color, Color(1, 1, 1, 1));
    }
}

}  // namespace
}  // namespace fp::test
