// The upgrades page: the price ladder, upgrade steps and spell charges bought with points, and
// stored upgrade values that were edited out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/gameflow/VellPrefs.h"
#include "game/ui/menus/MagicElement.h"
#include "game/ui/menus/UpgradeElement.h"
#include "game/ui/menus/UpgradePrice.h"
#include "game/ui/menus/UpgradesUI.h"
#include "tests/game/ui/menus/ShopFixture.h"

namespace fp::test {
namespace {

// The value after n store steps from 0.
float AfterSteps(int n) {
    // Adds up step by step instead of multiplying n by 0.1f, so the rounding errors of repeated
    // float addition are in the value handed to the price code. The tenth step would reach about
    // 1.0 and is capped at 0.99, and further steps stay there.
    float v = 0;
    for (int i = 0; i < n; ++i) v = std::min(v + 0.1f, 0.99f);
    return v;
}

// The price is the base times two to the number of steps already bought: after 9 steps 100 * 512 =
// 51200, after 10 steps 100 * 1024 = 102400. An eleventh step changes nothing because the value
// already stands at the cap.
TEST(UpgradePriceTest, EachStepDoublesThePriceUpToTheTenth) {
    const struct {
        int steps;
        std::int64_t price;
    } cases[] = {{0, 100}, {1, 200}, {2, 400}, {5, 3200}, {9, 51200}, {10, 102400}, {11, 102400}};
    for (const auto& c : cases) {
        EXPECT_EQ(UpgradePrice::Next(100, AfterSteps(c.steps)), c.price) << c.steps << " steps";
    }
    // All ten steps together cost 100 * (1024 - 1) = 102300, the sum the row test below uses to
    // buy a full upgrade.
    std::int64_t sum = 0;
    for (int n = 0; n < 10; ++n) sum += UpgradePrice::Next(100, AfterSteps(n));
    EXPECT_EQ(sum, 102300);
}

TEST(UpgradePriceTest, NoValueRunsPastTheCapOrOverflows) {
    // Converting a huge, infinite or NaN float straight to int is undefined in C++, so the range
    // must be settled before any conversion. Too large counts as all steps, NaN and negatives as
    // none.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(UpgradePrice::StepsBelow(1e30f), UpgradePrice::kSteps);
    EXPECT_EQ(UpgradePrice::StepsBelow(inf), UpgradePrice::kSteps);
    EXPECT_EQ(UpgradePrice::StepsBelow(std::nanf("")), 0);
    EXPECT_EQ(UpgradePrice::StepsBelow(-3), 0);
    const int big = std::numeric_limits<int>::max();
    // The result, 2147483647 * 1024 = 2199023254528, does not fit in 32 bits, so the
    // multiplication itself has to be done in 64.
    EXPECT_EQ(UpgradePrice::Next(big, 0.99f), static_cast<std::int64_t>(big) * 1024);
}

class StoredUpgradeTest : public StoreFixture {};

// Reads are held between 0 and 0.99: -4 reads as 0, 40 as 0.99, and a value inside the range comes
// back unchanged.
TEST_F(StoredUpgradeTest, AnEditedValueReadsWithinRange) {
    const struct {
        float stored;
        float read;
    } cases[] = {{-4, 0},
                 {0.5f, 0.5f},
                 {0.995f, 0.99f},
                 {40, 0.99f},
                 {std::numeric_limits<float>::infinity(), 0.99f}};
    for (const auto& c : cases) {
        store().SetFloat("upgradeItem_kAttack", c.stored);
        EXPECT_EQ(MyDataController::GetUpgradeValue(UpgradeType::kAttack), c.read) << c.stored;
    }
}

TEST_F(StoredUpgradeTest, AStepFromJustAboveTheCapDoesNotLowerIt) {
    // 0.995 already reads as 0.99, so a step has to leave exactly 0.99 in the store. The default
    // of -1 in the check would show a missing key.
    store().SetFloat("upgradeItem_kStamina", 0.995f);
    MyDataController::IncrementUpgradeValue(UpgradeType::kStamina);
    EXPECT_EQ(store().GetFloat("upgradeItem_kStamina", -1), 0.99f);
}

class UpgradeRowTest : public ShopFixture {
protected:
    UpgradeRowTest() {
        Entity& page = Ui("Upgrades");
        ui = &page.AddComponent<UpgradesUI>();
        ui->totalPointsText = Ui("Points", &page).AddComponent<Text>();
        Entity& e = Ui("Strength", &page);
        e.SetActive(false);  // the row wires its button when first shown
        row = &e.AddComponent<UpgradeElement>();
        row->type = UpgradeType::kStrength;
        row->progressBar = Ui("Bar", &e).AddComponent<ProgressBar>();
        button = &Ui("Buy", &e).AddComponent<Button>();
        row->upgradeButton = button;
        row->priceText = Ui("Price", &e).AddComponent<Text>();
        ui->upgradeElements.emplace_back(*row);
    }
    // The row is activated before the page is reopened, so its button is wired by the time a test
    // clicks. Switching the page off and on makes its opening code run even when it was already
    // open, so points and upgrade values must be stored before this call to be shown.
    void Open() {
        row->entity().SetActive(true);
        ui->entity().SetActive(false);
        ui->entity().SetActive(true);
    }
    std::string PriceText() const { return row->priceText->text; }

    UpgradesUI* ui = nullptr;
    UpgradeElement* row = nullptr;
    Button* button = nullptr;
};

TEST_F(UpgradeRowTest, TooFewPointsShowTheRefusalAndChangeNothing) {
    // One point short of the first price of 100.
    MyDataController::IncrementPoints(99);
    Open();
    button->Click();
    ExpectRefusedForPoints();
    EXPECT_EQ(MyDataController::GetMyPoints(), 99);
    EXPECT_EQ(MyDataController::GetUpgradeValue(UpgradeType::kStrength), 0);
    EXPECT_EQ(Cue("upgrade"), 0);
    // The press counts as a tap even though the purchase is refused; only the upgrade cue stays
    // silent.
    EXPECT_EQ(sound->buttonTapCount, 1);
}

TEST_F(UpgradeRowTest, ExactPointsBuyTheStepAndThePageShowsTheRest) {
    MyDataController::IncrementPoints(100);
    Open();
    EXPECT_EQ(PriceText(), "100 AP");
    int raised = 0;
    // Counts the purchase event, which must be raised exactly once for one bought step.
    row->OnPurchaseSuccessful.Add([&] { ++raised; });
    button->Click();
    EXPECT_TRUE(PopupMessages().empty());
    EXPECT_EQ(MyDataController::GetMyPoints(), 0);
    EXPECT_EQ(MyDataController::GetUpgradeValue(UpgradeType::kStrength), 0.1f);
    EXPECT_EQ(PriceText(), "200 AP");
    EXPECT_FLOAT_EQ(row->progressBar->fillAmount(), 0.1f);
    EXPECT_EQ(ui->totalPointsText->text, "0");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Cue("upgrade"), 1);
}

TEST_F(UpgradeRowTest, TheTenthStepCompletesTheUpgrade) {
    // Ten steps cost 102300, so exactly the extra 5000 must be left at the end.
    MyDataController::IncrementPoints(102300 + 5000);
    Open();
    for (int i = 0; i < 10; ++i) button->Click();
    EXPECT_EQ(MyDataController::GetMyPoints(), 5000);
    EXPECT_EQ(ui->totalPointsText->text, "5,000");
    EXPECT_FLOAT_EQ(row->progressBar->fillAmount(), 0.99f);
    // At the cap the price still reads as 100 * 1024. The price text has no digit grouping, unlike
    // the total above it.
    EXPECT_EQ(PriceText(), "102400 AP");
    EXPECT_FALSE(button->entity().activeSelf());
    button->Click();  // a press that still arrives
    EXPECT_EQ(MyDataController::GetMyPoints(), 5000);
}

TEST_F(UpgradeRowTest, AnEditedStoreNeitherGivesPointsNorLowersTheUpgrade) {
    // The first three values read as the full 0.99, so a press costs nothing and the 1000 points
    // stay. -2 reads as 0, so a press buys the first step for 100, leaving 900 points and a value
    // of 0.1.
    const struct {
        float stored;
        std::int64_t pointsAfter;
        float valueAfter;
    } cases[] = {
        {0.995f, 1000, 0.99f}, {5.0f, 1000, 0.99f}, {3.0e9f, 1000, 0.99f}, {-2.0f, 900, 0.1f}};
    for (const auto& c : cases) {
        store().SetFloat("upgradeItem_kStrength", c.stored);
        // Sets the total instead of adding to it, so every case starts from 1000 whatever the case
        // before it spent.
        VellPrefs::SetLong("myTotalPoints", 1000);
        Open();
        button->Click();
        EXPECT_EQ(MyDataController::GetMyPoints(), c.pointsAfter) << c.stored;
        EXPECT_EQ(MyDataController::GetUpgradeValue(UpgradeType::kStrength), c.valueAfter)
            << c.stored;
    }
}

class MagicRowTest : public ShopFixture {
protected:
    MagicRowTest() {
        Entity& e = Ui("Fireball");
        e.SetActive(false);
        row = &e.AddComponent<MagicElement>();
        row->type = MagicType::kFireball;
        row->purchasePrice = 300;
        row->awardCount = 4;
        row->disabledColor = {0.3f, 0.3f, 0.3f, 1};
        // Neither image is assigned to the row, yet the locked test expects Icon to be dimmed and
        // bg to stay white.
        background = &Ui("bg", &e).AddComponent<Image>();
        icon = &Ui("Icon", &e).AddComponent<Image>();
        row->priceText = Ui("Price", &e).AddComponent<Text>();
        row->totalCountText = Ui("Count", &e).AddComponent<Text>();
        button = &Ui("Buy", &e).AddComponent<Button>();
        row->purchaseButton = button;
    }
    // Off and on again, so the row's showing code runs afresh and picks up the points and unlocks
    // a test has just stored.
    void Open() {
        row->entity().SetActive(false);
        row->entity().SetActive(true);
    }

    MagicElement* row = nullptr;
    Image* background = nullptr;
    Image* icon = nullptr;
    Button* button = nullptr;
};

TEST_F(MagicRowTest, ALockedSpellReadsLockedAndSellsNothing) {
    // More than the price of 300, so it is the lock and not a lack of points that stops the sale.
    MyDataController::IncrementPoints(1000);
    Open();
    EXPECT_EQ(row->priceText->text, "Locked");
    EXPECT_EQ(row->totalCountText->text, "0");
    EXPECT_EQ(icon->tint(), row->disabledColor);
    EXPECT_EQ(row->priceText->tint(), row->disabledColor);
    EXPECT_EQ(background->tint(), Color::White());
    EXPECT_FALSE(button->interactable());
    button->Click();
    EXPECT_EQ(MyDataController::GetMyPoints(), 1000);
    EXPECT_EQ(MyDataController::GetMyMagicItem(MagicType::kFireball), 0);
}

TEST_F(MagicRowTest, ACraftedSpellSellsItsChargesForPoints) {
    MyDataController::UnlockMagicItem(MagicType::kFireball);
    // One point short of two purchases: the first leaves 599 - 300 = 299 and adds 4 charges, the
    // second is refused and changes neither number.
    MyDataController::IncrementPoints(599);
    Open();
    EXPECT_EQ(row->priceText->text, "300 AP");
    EXPECT_EQ(icon->tint(), Color::White());
    EXPECT_TRUE(button->interactable());
    button->Click();
    EXPECT_EQ(MyDataController::GetMyPoints(), 299);
    EXPECT_EQ(MyDataController::GetMyMagicItem(MagicType::kFireball), 4);
    EXPECT_EQ(row->totalCountText->text, "4");
    EXPECT_EQ(Cue("magicPurchase"), 1);
    button->Click();
    ExpectRefusedForPoints();
    EXPECT_EQ(MyDataController::GetMyPoints(), 299);
    EXPECT_EQ(MyDataController::GetMyMagicItem(MagicType::kFireball), 4);
}

// The minus sign does not count as a digit when grouping, and a comma first appears at 1000.
TEST(GroupedDigitsTest, GroupsOfThree) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {102300, "102,300"},
                 {-1234567, "-1,234,567"},
                 {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) EXPECT_EQ(purchases::GroupedDigits(c.value), c.text);
}

}  // namespace
}  // namespace fp::test
