// The shop pages as the world builds them: reached from the menu, the editor's choices dress the
// next game, and the showcase stays out of the game camera's sight.
#include <gtest/gtest.h>

#include "content/World.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventSystem.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/PlayerInitializor.h"
#include "game/ui/menus/CharacterEditor.h"
#include "game/ui/menus/ShowCaseCharacter.h"
#include "tests/game/StoreFixture.h"

namespace fp::content {
namespace {

// Builds the whole world with scripted input and leaves it on the menu, so each test begins by
// pressing its way to a page. The controller is reset before the load as well as after the unload,
// so no state from another test's game is picked up.
class ShopPagesTest : public test::StoreFixture {
protected:
    ShopPagesTest() {
        GameController::ResetProcessState();
        // The scene gets the address of a fixture member, so the script has to live as long as the
        // world is loaded.
        InputSystem::Of(scene).SetSource(&script);
        UiEventSystem::Of(scene);
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(2);
        editor = GameController::SharedController()->characterEditor.Get();
    }
    ~ShopPagesTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
    // Works on a path below Canvas: a toggle is switched on, anything else must have a Button to
    // click, and one frame lets the page react. A missing path ends only this helper, because a
    // gtest ASSERT returns from the function it stands in.
    void Press(const std::string& path) {
        Entity* e = scene.Find("Canvas/" + path);
        ASSERT_NE(e, nullptr) << path;
        if (auto* toggle = e->GetComponent<Toggle>()) {
            toggle->SetIsOn(true);
        } else {
            e->GetComponent<Button>()->Click();
        }
        scene.Step(1);
    }

    Scene scene;
    ScriptedInput script;
    CharacterEditor* editor = nullptr;
};

TEST_F(ShopPagesTest, TheEditorsChoicesDressTheNextGame) {
    ASSERT_NE(editor, nullptr);
    // The two unlocks below must together cost exactly this sum, which is why the balance is
    // expected to be zero after them.
    MyDataController::IncrementPoints(3000);
    Press("MainMenu/Tabs/AnimalTab");
    EXPECT_TRUE(editor->entity().activeInHierarchy());
    Press("CharacterEditor/Options/Option1");  // the arctic fox, locked
    Press("CharacterEditor/UnlockButton");
    Press("CharacterEditor/Tabs/TattoosTab");
    Press("CharacterEditor/Options/Option2");
    Press("CharacterEditor/UnlockButton");
    EXPECT_EQ(MyDataController::GetMyPoints(), 0);
    // Option numbers are indices into the editor's lists: Option1 is characters[1] and Option2 on
    // the tattoo tab is tatoos[2].
    const ShowCaseCharacter* fox = editor->characters[1].model.Get();
    ASSERT_TRUE(fox && fox->entity().activeInHierarchy());
    ASSERT_NE(fox->tatooMaterial(), nullptr);
    EXPECT_EQ(fox->tatooMaterial()->mainTexture, editor->tatoos[2].tatooTexture);

    Press("CharacterEditor/BackButton");
    EXPECT_FALSE(editor->entity().activeSelf());
    EXPECT_FALSE(editor->showcaseStage->activeSelf());
    EXPECT_TRUE(scene.Find("Canvas/MainMenu/Pages/Play")->activeInHierarchy()) << "back on the menu";
    Press("MainMenu/PlayButton");
    // From here on the choice is read from the player in the game, not from the editor, which
    // shows that it was carried over.
    Entity* player = scene.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* dress = player->GetComponent<PlayerInitializor>();
    EXPECT_EQ(dress->characterName, "ArcticFox");
    EXPECT_EQ(dress->tatoo, editor->tatoos[2].tatooTexture);
}

TEST_F(ShopPagesTest, TheGameCameraNeverSeesTheShowcase) {
    Press("MainMenu/Tabs/AnimalTab");
    Camera* game = Camera::Main(scene);
    ASSERT_NE(game, nullptr);
    Entity& stage = *editor->showcaseStage;
    // Counted so that the loop cannot pass by finding nothing to check.
    int renderers = 0;
    for (Renderer* renderer : stage.GetComponentsInChildren<Renderer>(true)) {
        ++renderers;
        // A layer is a bit position in the mask: layer 5, for example, is 1 << 5 = 32, and the
        // game camera must have that bit clear. The distance check after it is a second,
        // independent barrier, as each renderer must also lie beyond the far clip plane.
        EXPECT_EQ(game->cullingMask & (LayerMask{1} << renderer->entity().layer()), 0u)
            << renderer->entity().Path();
        EXPECT_GT((renderer->transform().position() - game->transform().position()).Magnitude(),
                  game->farClip);
    }
    EXPECT_GT(renderers, 4) << "the pedestal and the animals";

    auto* showcase = stage.GetComponentInChildren<Camera>(true);
    ASSERT_NE(showcase, nullptr);
    EXPECT_TRUE(showcase->isActiveAndEnabled());
    ASSERT_NE(showcase->targetTexture, nullptr);
    auto* view =
        scene.Find("Canvas/CharacterEditor/ShowcaseFrame/ShowcaseView")->GetComponent<Image>();
    // The page's image is tied to the showcase camera by name alone: its sprite name must find the
    // very render texture the camera draws into.
    EXPECT_EQ(scene.resources().Find<RenderTexture>(view->sprite.name), showcase->targetTexture);
}

}  // namespace
}  // namespace fp::content
