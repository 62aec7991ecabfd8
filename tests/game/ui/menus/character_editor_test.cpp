// The character editor: previews, choices for the next game and unlocking with points, with the
// unlock button bound to the item on show.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/menus/CharacterEditor.h"
#include "game/ui/menus/OptionToggle.h"
#include "game/ui/menus/ShowCaseCharacter.h"
#include "tests/game/ui/menus/ShopFixture.h"

namespace fp::test {
namespace {

using Kind = CharacterEditor::SelectionType;

// Three animals, four tattoos and five option slots in one toggle group.
class CharacterEditorTest : public ShopFixture {
protected:
    // Everything is wired while the editor's entity is inactive, so the editor first becomes
    // active in Open, with its slots, models and tattoos all in place.
    CharacterEditorTest() {
        Entity& e = Ui("CharacterEditor");
        e.SetActive(false);
        editor = &e.AddComponent<CharacterEditor>();
        editor->totalPointsText = Ui("Points", &e).AddComponent<Text>();
        Entity& unlock = Ui("UnlockButton", &e);
        unlock.AddComponent<Button>().onClick.Add(editor, &CharacterEditor::OnUnlockPressed);
        unlockButton = unlock.GetComponent<Button>();
        editor->unlockBtnText = Ui("Label", &unlock).AddComponent<Text>();
        editor->characterToggle = Ui("CharactersTab", &e).AddComponent<Toggle>();
        editor->tatooMat = std::make_shared<Material>("Tattoo");
        auto& group = Ui("Options", &e).AddComponent<ToggleGroup>();
        // Five slots are more than either list needs: animals leave slots 3 and 4 over, tattoos
        // leave slot 4. That lets the tests check that surplus slots are hidden.
        for (int i = 0; i < 5; ++i) {
            Entity& slot = Ui("Option" + std::to_string(i), &group.entity());
            slot.AddComponent<Toggle>().SetGroup(&group);
            Ui("Foreground", &slot).AddComponent<Image>();
            Ui("ico_locked", &slot).AddComponent<Image>();
            editor->optionToggles.emplace_back(slot.AddComponent<OptionToggle>());
        }
        // The stage is a separate root entity, not a child of the editor, so it doesn't follow the
        // editor's active state by itself.
        Entity& stage = scene.CreateEntity("Stage");
        editor->showcaseStage = stage;
        for (int i = 0; i < 3; ++i) {
            Entity& model = scene.CreateEntity("Model" + std::to_string(i), &stage.transform());
            scene.CreateEntity("Body", &model.transform()).AddComponent<SkinnedBodyRenderer>();
            CharacterEditor::ShowcaseCharacter showcase;
            showcase.showcaseSprite = {"Animal" + std::to_string(i), {64, 64}};
            // Each animal gets its own offset (0, 0.1, 0.2), which shows whose settings a tattoo
            // material was given.
            showcase.tatooOffset = {0.1f * static_cast<float>(i), 0};
            showcase.model = model.AddComponent<ShowCaseCharacter>();
            editor->characters.push_back(showcase);
        }
        for (int i = 0; i < 4; ++i) {
            CharacterEditor::Tatoo tatoo;
            tatoo.tatooTexture =
                std::make_shared<Texture>("Tattoo" + std::to_string(i), 4, 4, Color::White());
            tatoo.tatooIcon = {"TattooIcon" + std::to_string(i), {64, 64}};
            editor->tatoos.push_back(tatoo);
        }
    }
    void Open() { editor->entity().SetActive(true); }
    void Close() { editor->entity().SetActive(false); }
    OptionToggle& Slot(int i) { return *editor->optionToggles[static_cast<std::size_t>(i)]; }
    // Goes through the toggle, as a tap would, so the toggle group and the editor both react.
    // Picking a slot that is already on changes nothing in the toggle's state.
    void Pick(int i) { Slot(i).GetComponent<Toggle>()->SetIsOn(true); }
    bool Locked(int i) { return Slot(i).lockImage()->entity().activeSelf(); }
    bool ModelShown(int i) {
        return editor->characters[static_cast<std::size_t>(i)].model->entity().activeSelf();
    }
    // Null until the model has been dressed for the first time.
    const Material* ModelTattoo(int i) {
        return editor->characters[static_cast<std::size_t>(i)].model->tatooMaterial();
    }

    CharacterEditor* editor = nullptr;
    Button* unlockButton = nullptr;
};

TEST_F(CharacterEditorTest, AFreshStoreOwnsTheFirstAnimalAndEachAnimalsFirstTattoo) {
    Open();
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
    EXPECT_TRUE(Locked(2));
    EXPECT_FALSE(Slot(3).entity().activeSelf()) << "more slots than animals";
    // The item on show at opening is owned, so there is nothing to sell.
    EXPECT_FALSE(editor->IsUnlockButtonShown());
    EXPECT_EQ(editor->totalPointsText->text, "POINTS: 0");
    for (int character = 0; character < 3; ++character) {
        // The tattoo comes first and the animal second in these calls: tattoo 0 is owned for each
        // animal, tattoo 1 for none.
        EXPECT_TRUE(MyDataController::IsTatooPurchased(0, character));
        EXPECT_FALSE(MyDataController::IsTatooPurchased(1, character));
    }
    EXPECT_TRUE(ModelShown(0));
    EXPECT_FALSE(ModelShown(1));
    ASSERT_NE(ModelTattoo(0), nullptr);
    EXPECT_EQ(ModelTattoo(0)->mainTexture, editor->tatoos[0].tatooTexture);
}

TEST_F(CharacterEditorTest, ALockedAnimalIsPreviewedWithoutBecomingTheChoice) {
    // 500 points are a quarter of the 2000 asked, so the unlock pressed below must be refused and
    // take nothing.
    MyDataController::IncrementPoints(500);
    Open();
    Pick(2);
    EXPECT_TRUE(ModelShown(2));
    EXPECT_FALSE(ModelShown(0));
    EXPECT_TRUE(editor->IsUnlockButtonShown());
    EXPECT_EQ(editor->unlockBtnText->text, "Unlock With 2000");
    // The preview has moved to animal 2 while the stored choice stays at 0; only owned animals are
    // written as the choice.
    EXPECT_EQ(MyDataController::GetMyCurrentCharacter(), 0);
    unlockButton->Click();
    ExpectRefusedForPoints();
    EXPECT_EQ(MyDataController::GetMyPoints(), 500);
    EXPECT_FALSE(MyDataController::IsCharacterPurchased(2));
    // Closing must not store the previewed animal either.
    Close();
    EXPECT_EQ(MyDataController::GetMyCurrentCharacter(), 0);
}

TEST_F(CharacterEditorTest, UnlockingAnAnimalMakesItTheChoiceAtOnce) {
    // 2500 points less the price of 2000 leave the 500 checked below.
    MyDataController::IncrementPoints(2500);
    Open();
    Pick(1);
    unlockButton->Click();
    EXPECT_EQ(MyDataController::GetMyPoints(), 500);
    EXPECT_TRUE(MyDataController::IsCharacterPurchased(1));
    EXPECT_EQ(MyDataController::GetMyCurrentCharacter(), 1);
    EXPECT_FALSE(Locked(1));
    // The slot stays selected through the refresh that follows the purchase, so the player keeps
    // looking at the animal just bought.
    EXPECT_TRUE(Slot(1).GetComponent<Toggle>()->isOn());
    EXPECT_FALSE(editor->IsUnlockButtonShown());
    EXPECT_EQ(editor->totalPointsText->text, "POINTS: 500");
}

// Showing an owned animal also previews its tattoo, which used to overwrite the price while the
// button still re-bought the animal.
TEST_F(CharacterEditorTest, TheButtonSellsWhatIsOnShowAndNeverAnOwnedItem) {
    MyDataController::PurchaseCharacter(1);
    MyDataController::IncrementPoints(5000);
    Open();
    Pick(1);
    EXPECT_EQ(MyDataController::GetMyCurrentCharacter(), 1);
    // The offer follows the last item previewed. Showing owned animal 1 also shows its current
    // tattoo 0, so the offer is that tattoo for that animal, and it is owned too.
    EXPECT_EQ(editor->offer().kind, Kind::kTattoos);
    EXPECT_EQ(editor->offer().index, 0);
    EXPECT_EQ(editor->offer().character, 1);
    EXPECT_FALSE(editor->IsUnlockButtonShown());
    // With an owned item on offer, repeated presses must leave the points at 5000.
    for (int press = 0; press < 3; ++press) unlockButton->Click();
    EXPECT_EQ(MyDataController::GetMyPoints(), 5000);

    editor->OnTatooSelectPressed();
    // Slot 2 now stands for tattoo 2, offered for animal 1 because that is the current choice. One
    // purchase at 1000 takes the points from 5000 to 4000.
    Pick(2);
    EXPECT_EQ(editor->unlockBtnText->text, "Unlock With 1000");
    unlockButton->Click();
    unlockButton->Click();  // now owned: the second press takes nothing
    EXPECT_EQ(MyDataController::GetMyPoints(), 4000);
    EXPECT_TRUE(MyDataController::IsTatooPurchased(2, 1));
    EXPECT_FALSE(MyDataController::IsTatooPurchased(2, 0)) << "tattoos are bought per animal";
    EXPECT_EQ(MyDataController::GetMyCurrentTatoo(1), 2);
    // Buying must not throw the player back to the animals tab; the slots still list tattoos, so
    // Locked(2) below asks about tattoo 2.
    EXPECT_EQ(editor->selectionType(), Kind::kTattoos);
    EXPECT_FALSE(Locked(2));
    EXPECT_EQ(ModelTattoo(1)->mainTexture, editor->tatoos[2].tatooTexture);
}

TEST_F(CharacterEditorTest, ALockedTattooIsWornOnThePreviewButNotChosen) {
    Open();
    editor->OnTatooSelectPressed();
    EXPECT_TRUE(Locked(1));
    // There are four tattoos, so the fifth slot has nothing to show.
    EXPECT_FALSE(Slot(4).entity().activeSelf());
    Pick(3);
    // The preview wears tattoo 3, yet the stored tattoo for animal 0 stays at 0, as a locked item
    // may be looked at but not chosen.
    EXPECT_EQ(ModelTattoo(0)->mainTexture, editor->tatoos[3].tatooTexture);
    EXPECT_TRUE(editor->IsUnlockButtonShown());
    EXPECT_EQ(MyDataController::GetMyCurrentTatoo(0), 0);
}

TEST_F(CharacterEditorTest, EachModelGetsOneTattooMaterialCopy) {
    MyDataController::PurchaseCharacter(1);
    Open();
    editor->OnTatooSelectPressed();
    // Nine changes of tattoo on one model. If each change added a material instead of updating the
    // model's own copy, the body would end with more than one pass.
    for (int round = 0; round < 3; ++round) {
        for (int t : {1, 2, 0}) Pick(t);
    }
    auto* body = editor->characters[0].model->GetComponentInChildren<SkinnedBodyRenderer>(true);
    EXPECT_EQ(body->passCount(), 1);
    // The material the body draws with must be the same object that the model reports, otherwise
    // later texture changes would not be seen.
    EXPECT_EQ(body->sharedMaterials().front().get(), ModelTattoo(0));
    // Owning animal 1 is not enough to dress it; its copy is made when it is first shown, which
    // happens after the Pick below.
    EXPECT_EQ(ModelTattoo(1), nullptr) << "model 1 not yet dressed";
    editor->OnCharacterSelectPressed();
    Pick(1);
    // 0.1 is the offset the fixture gave animal 1. Since offsets differ, the models can't share
    // one material, and the editor's own tatooMat must stay an unworn template.
    EXPECT_FLOAT_EQ(ModelTattoo(1)->mainTextureOffset.x, 0.1f);
    EXPECT_NE(ModelTattoo(1), ModelTattoo(0));
    EXPECT_NE(ModelTattoo(0), editor->tatooMat.get());
}

TEST_F(CharacterEditorTest, AStoredChoicePastTheListPreviewsAndSellsNothing) {
    // Index 9 lies past the three animals and tattoo 7 past the four tattoos, so any unchecked
    // lookup with these stored values would run off the end of a list.
    MyDataController::SetMyCurrentCharacter(9);
    MyDataController::SetMyCurrentTatoo(7, 9);
    MyDataController::IncrementPoints(5000);
    Open();
    unlockButton->Click();
    // The out-of-range choice is left in the store as it was, neither replaced nor bought.
    EXPECT_EQ(MyDataController::GetMyCurrentCharacter(), 9);
    editor->OnTatooSelectPressed();
    unlockButton->Click();
    EXPECT_EQ(MyDataController::GetMyPoints(), 5000);
}

TEST_F(CharacterEditorTest, TheStageIsShownOnlyWithTheEditor) {
    // Switched off first, so that finding it active after Open proves the editor turned it on.
    editor->showcaseStage->SetActive(false);
    Open();
    EXPECT_TRUE(editor->showcaseStage->activeSelf());
    Close();
    EXPECT_FALSE(editor->showcaseStage->activeSelf());
}

}  // namespace
}  // namespace fp::test
