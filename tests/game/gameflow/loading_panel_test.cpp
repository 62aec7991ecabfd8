/*
 * Checks that a loading panel held in one static reference exists at most once, sits under a
 * canvas, and can be hidden and shown again. That reference outlives a scene, so the fixture
 * clears it before and after a test. Show builds the panel from a template in the scene's
 * resources, and Hide drops the reference at once, while the panel itself is gone from the scene
 * after the next step.
 */
#include "game/gameflow/VellLoadingPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace fp {
namespace {

// Two canvases (the panel goes under the first) and the panel's template.
class LoadingPanelTest : public ::testing::Test {
protected:
    LoadingPanelTest() {
        VellLoadingPanel::panelInstance.Reset();
        scene_.resources().AddTemplate({"VellLoadingPanel", [](Entity& e) {
                                            e.AddComponent<RectTransform>();
                                            e.AddComponent<VellLoadingPanel>();
                                        }});
        first_ = &CreateUiEntity(scene_, "Menus");
        first_->AddComponent<Canvas>();
        // The higher sort order does not attract the panel; it still goes under the canvas created
        // first.
        CreateUiEntity(scene_, "Overlay").AddComponent<Canvas>().sortOrder = 5;
    }
    ~LoadingPanelTest() override { VellLoadingPanel::panelInstance.Reset(); }

    int Panels() const {
        return static_cast<int>(scene_.FindObjectsOfType<VellLoadingPanel>(true).size());
    }

    Scene scene_;
    Entity* first_;
};

TEST_F(LoadingPanelTest, ShowsOnePanelUnderTheFirstCanvasUntilHidden) {
    VellLoadingPanel::Show(scene_);
    VellLoadingPanel::Show(scene_);
    scene_.Step(1);
    ASSERT_TRUE(VellLoadingPanel::panelInstance);
    EXPECT_EQ(Panels(), 1);
    EXPECT_EQ(VellLoadingPanel::panelInstance->entity().parent(), first_);

    VellLoadingPanel::Hide();
    EXPECT_FALSE(VellLoadingPanel::panelInstance);
    scene_.Step(1);
    EXPECT_EQ(Panels(), 0);
    VellLoadingPanel::Hide();  // nothing showing: nothing happens

    VellLoadingPanel::Show(scene_);
    scene_.Step(1);
    EXPECT_EQ(Panels(), 1) << "shown again after hiding";
}

TEST_F(LoadingPanelTest, AReloadTakesThePanelAndTheNextShowBuildsAnother) {
    // This replaces the fixture's canvases. The builder runs again on Reload, which gives the
    // second Show a canvas to use.
    scene_.Load([](Scene& scene) { CreateUiEntity(scene, "Canvas").AddComponent<Canvas>(); });
    VellLoadingPanel::Show(scene_);
    scene_.Step(1);
    scene_.Reload();
    scene_.Step(1);
    EXPECT_FALSE(VellLoadingPanel::panelInstance) << "a destroyed panel counts as none";
    VellLoadingPanel::Show(scene_);
    scene_.Step(1);
    EXPECT_EQ(Panels(), 1);
}

TEST_F(LoadingPanelTest, ShowsNothingWithoutATemplateOrACanvas) {
    Scene bare;
    VellLoadingPanel::Show(bare);  // no template
    EXPECT_FALSE(VellLoadingPanel::panelInstance);

    // Both canvases have to go, or Show would use the one left.
    scene_.Destroy(*first_);
    scene_.Destroy(*scene_.Find("Overlay"));
    scene_.Step(1);
    VellLoadingPanel::Show(scene_);  // no canvas
    EXPECT_FALSE(VellLoadingPanel::panelInstance);
    EXPECT_EQ(Panels(), 0);
}

TEST_F(LoadingPanelTest, APanelWhoseTemplateLacksTheComponentCanStillBeHidden) {
    // This takes the place of the fixture's template of the same name. Panels() counts components,
    // so finding one below means Show added what the template lacked.
    scene_.resources().AddTemplate(
        {"VellLoadingPanel", [](Entity& e) { e.AddComponent<RectTransform>(); }});
    VellLoadingPanel::Show(scene_);
    VellLoadingPanel::Show(scene_);
    scene_.Step(1);
    EXPECT_EQ(Panels(), 1);
    VellLoadingPanel::Hide();
    scene_.Step(1);
    EXPECT_EQ(Panels(), 0);
}

}  // namespace
}  // namespace fp
