// Crafting: a spell's button is ready once its three items are found and the spell is not yet
// crafted; pressing it crafts the spell.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/CraftButton.h"
#include "game/ui/menus/CraftItem.h"
#include "tests/game/ui/menus/ShopFixture.h"

namespace fp::test {
namespace {

// Any tint other than white would do: the tests tell found or craftable items from the rest by
// whether the tint has become white.
const Color kLocked{0.2f, 0.2f, 0.25f, 1};

class CraftingTest : public ShopFixture {
protected:
    // The page stays inactive until Open, so the button and items first come alive with all their
    // links set and with the store already prepared by the test.
    CraftingTest() {
        page = &Ui("Crafting");
        page->SetActive(false);
        Entity& e = Ui("IceCraft", page);
        craft = &e.AddComponent<CraftButton>();
        craft->magicType = MagicType::kIceBall;
        button = &e.AddComponent<Button>();
        marker = &Ui("active", &e);
        target = &Ui("Spell", &e).AddComponent<Image>();
        target->SetTint(kLocked);
        craft->targetImage = target;
        words = &Ui("Words", &e).AddComponent<Text>();
        craft->stateText = words;
        // The order matters to the tests: a case with n items found unlocks the first n entries of
        // craftItems.
        for (CraftItemType type :
             {CraftItemType::kIceBook, CraftItemType::kIcePotion, CraftItemType::kIceMagicSnow}) {
            auto& item = Ui(Name(type), page).AddComponent<CraftItem>();
            item.itemType = type;
            item.entity().AddComponent<Image>().SetTint(kLocked);
            craft->craftItems.emplace_back(item);
        }
    }
    // Takes a single step slightly longer than the button's update delay, so its delayed refresh
    // has happened before a test looks at it.
    void Open() {
        page->SetActive(true);
        scene.Step(1, CraftButton::kUpdateDelay + 0.05f);
    }

    Entity* page = nullptr;
    CraftButton* craft = nullptr;
    Button* button = nullptr;
    Entity* marker = nullptr;
    Image* target = nullptr;
    Text* words = nullptr;
};

TEST_F(CraftingTest, TheButtonIsReadyOnlyWithAllItemsAndTheSpellNotYetCrafted) {
    const struct {
        const char* name;
        int found;
        bool crafted;
        bool ready;
        bool targetWhite;
        const char* words;
    } cases[] = {
        {"nothing found", 0, false, false, false, "FIND ALL 3"},
        {"one item missing", 2, false, false, false, "FIND ALL 3"},
        {"all found", 3, false, true, true, "CRAFT"},
        {"all found, already crafted", 3, true, false, true, "CRAFTED"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty store and a page that Open can activate again. The
        // spell's tint is put back by hand, as white left from an earlier case would hide a
        // missing update. The items' tints are not, which suits found counts that run 0, 2, 3, 3
        // and never fall.
        store().DeleteAll();
        page->SetActive(false);
        target->SetTint(kLocked);
        for (int i = 0; i < c.found; ++i)
            MyDataController::UnlockCraftItem(
                craft->craftItems[static_cast<std::size_t>(i)]->itemType);
        if (c.crafted) MyDataController::UnlockMagicItem(MagicType::kIceBall);
        Open();
        EXPECT_EQ(button->interactable(), c.ready) << c.name;
        // The marker goes with readiness, while the spell's picture is white whenever all items
        // are found. The last case separates the two: crafted means white but no longer ready.
        EXPECT_EQ(marker->activeSelf(), c.ready) << c.name;
        EXPECT_EQ(target->tint() == Color::White(), c.targetWhite) << c.name;
        EXPECT_EQ(words->text, c.words) << c.name;
        for (int i = 0; i < 3; ++i) {
            const CraftItem& item = *craft->craftItems[static_cast<std::size_t>(i)];
            EXPECT_EQ(item.IsUnlocked(), i < c.found) << c.name;
            EXPECT_EQ(item.GetComponent<Image>()->tint() == Color::White(), i < c.found) << c.name;
        }
    }
}

TEST_F(CraftingTest, CraftingUnlocksTheSpellOnce) {
    for (const auto& item : craft->craftItems) MyDataController::UnlockCraftItem(item->itemType);
    Open();
    // No step follows the click, so crafting itself has to refresh the button, marker and words
    // without waiting for the delayed update.
    button->Click();
    EXPECT_TRUE(MyDataController::IsMagicItemUnlocked(MagicType::kIceBall));
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(words->text, "CRAFTED");
    EXPECT_EQ(Cue("craftButton"), 1);
    // The button is no longer interactable, so this click must not reach the craft handler; the
    // cue count stays at 1.
    button->Click();
    EXPECT_EQ(Cue("craftButton"), 1);
}

}  // namespace
}  // namespace fp::test
