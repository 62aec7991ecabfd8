/*
 * Pins how progress is written to the preference store and what the typed accessors make of it.
 * VellPrefs puts a hash in front of the key, writes a number as two parts joined by a dollar sign,
 * and takes the second part when reading. MyDataController keeps counts and flags in that form,
 * while the quality, the upgrade values and the name use plain keys. Many checks compare exact
 * texts, since a changed hash, key or separator would make progress already saved unreadable.
 */
#include <gtest/gtest.h>

#include "game/gameflow/MyDataController.h"
#include "game/gameflow/VellPrefs.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

class VellPrefsTest : public StoreFixture {};

TEST_F(VellPrefsTest, HashAndValueTextsMatchTheStoredFormat) {
    // The letters alternate between two running hashes: a and c bring the first to 5860903, b
    // brings the second to 177607. The first plus the second times 1566083941, wrapped to 32 bits,
    // gives 1099313834.
    EXPECT_EQ(VellPrefs::StringHash("abc"), 1099313834);
    EXPECT_EQ(VellPrefs::StringHash(""), 371857150);
    EXPECT_EQ(VellPrefs::GetKey("abc"), "1099313834abc");
    EXPECT_EQ(VellPrefs::GetValue(1212), "1212$1212");
    EXPECT_EQ(VellPrefs::GetValue(-7), "-7$-7");
    // The first part equals the upper and lower 32 bits combined by exclusive or. 5000000000 has 1
    // above and 705032704 below, giving 705032705; for -1 the halves are equal and give 0.
    EXPECT_EQ(VellPrefs::GetLongValue(5000000000LL), "705032705$5000000000");
    EXPECT_EQ(VellPrefs::GetLongValue(-1), "0$-1");
}

TEST_F(VellPrefsTest, HashWalksUtf16CodeUnitsIncludingSurrogatePairs) {
    // The same text as UTF-16 units, hashed by hand: (h1 over even units, h2 over odd units).
    auto reference = [](std::initializer_list<std::uint16_t> units) {
        // Unsigned arithmetic is needed because the products overflow, which is defined as
        // wrapping only for unsigned types.
        std::uint32_t h1 = 5381, h2 = 5381;
        std::vector<std::uint16_t> u(units);
        for (std::size_t i = 0; i < u.size(); i += 2) {
            h1 = (h1 * 33u) ^ u[i];
            // With an odd number of units the last one goes into h1 only, and h2 stays as it was.
            if (i + 1 >= u.size()) break;
            h2 = (h2 * 33u) ^ u[i + 1];
        }
        return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
    };
    EXPECT_EQ(VellPrefs::StringHash("\xC3\xBC"), reference({0x00FC}));                // ü
    EXPECT_EQ(VellPrefs::StringHash("a\xE2\x82\xAC"), reference({'a', 0x20AC}));      // a€
    // One character outside the basic plane becomes two units, so the first surrogate goes to h1,
    // the second to h2 and the exclamation mark to h1 again.
    EXPECT_EQ(VellPrefs::StringHash("\xF0\x9F\x98\x80!"), reference({0xD83D, 0xDE00, '!'}));
    // A byte that is not valid UTF-8 is hashed as the replacement character U+FFFD and is not
    // skipped.
    EXPECT_EQ(VellPrefs::StringHash("\xFFz"), reference({0xFFFD, 'z'})) << "invalid byte";
    // The explicit length of 5 keeps the zero and the letters after it in the string; built from
    // the bare literal it would already end after ab.
    EXPECT_EQ(VellPrefs::StringHash(std::string("ab\0cd", 5)), reference({'a', 'b'}))
        << "stops at the first zero unit";
}

TEST_F(VellPrefsTest, RoundTripsThroughTheStoreUnderTheHashedKey) {
    VellPrefs::SetInt("abc", 1212);
    EXPECT_EQ(store().GetString("1099313834abc"), "1212$1212");
    EXPECT_EQ(VellPrefs::GetInt("abc"), 1212);
    VellPrefs::SetLong("big", 5000000000LL);
    EXPECT_EQ(VellPrefs::GetLong("big"), 5000000000LL);
    EXPECT_EQ(VellPrefs::GetInt("missing"), 0);
}

TEST_F(VellPrefsTest, TamperedValuesReadTheSecondPartOrZero) {
    struct Case {
        const char* stored;
        int expected;
    };
    // The first part has no say in the result: 7$9 reads 9. A text without a separator, a second
    // part that is empty or not a number, and a number too large for an int read as 0, and a third
    // part is ignored.
    const Case cases[] = {{"7$9", 9},    {"9", 0},     {"x$y", 0},  {"1$2$3", 2},
                          {"$5", 5},     {"5$", 0},    {"1$-4", -4}, {"1$99999999999", 0}};
    for (const Case& c : cases) {
        store().SetString(VellPrefs::GetKey("k"), c.stored);
        EXPECT_EQ(VellPrefs::GetInt("k"), c.expected) << c.stored;
    }
    store().SetString(VellPrefs::GetKey("k"), "1$99999999999");
    EXPECT_EQ(VellPrefs::GetLong("k"), 99999999999LL) << "fits a long";
}

class MyDataControllerTest : public StoreFixture {};

TEST_F(MyDataControllerTest, FirstInitializeStoresHighQualityOncePerProcess) {
    // With nothing stored the quality reads 0, so the 2 found below comes from Initialize.
    EXPECT_EQ(MyDataController::GetCurrentQuality(), 0);
    MyDataController::Initialize();
    EXPECT_EQ(store().GetInt("QualityKey", -1), 2);
    MyDataController::SetCurrentQuality(0);
    // A second call must leave the player's own choice of 0 alone.
    MyDataController::Initialize();
    EXPECT_EQ(MyDataController::GetCurrentQuality(), 0);
}

TEST_F(MyDataControllerTest, UpdateScoreSequence) {
    struct Step {
        int score, kills;
        std::int64_t last, best;
        bool newBest;
        std::int64_t kills_total;
        int count;
        std::int64_t total;
        int average;
    };
    // The average is a whole-number division: 150 / 2 = 75 and 250 / 3 = 83. The third row equals
    // the best score without beating it, so it is not a new best.
    const Step steps[] = {{100, 3, 100, 100, true, 3, 1, 100, 100},
                          {50, 1, 50, 100, false, 4, 2, 150, 75},
                          {100, 0, 100, 100, false, 4, 3, 250, 83}};
    for (const Step& s : steps) {
        MyDataController::UpdateScore(s.score, s.kills);
        EXPECT_EQ(MyDataController::GetMyLastScore(), s.last);
        EXPECT_EQ(MyDataController::GetMyHighestScore(), s.best);
        EXPECT_EQ(MyDataController::IsMyNewHighestScore(), s.newBest);
        EXPECT_EQ(MyDataController::GetMyTotalKills(), s.kills_total);
        EXPECT_EQ(VellPrefs::GetInt("gameOverCount"), s.count);
        EXPECT_EQ(VellPrefs::GetLong("allScores"), s.total);
        EXPECT_EQ(MyDataController::GetAverageScore(), s.average);
    }
}

TEST_F(MyDataControllerTest, CountsNeverGoBelowZero) {
    EXPECT_EQ(MyDataController::GetMyPoints(), 0);
    MyDataController::IncrementPoints(500);
    // 500 - 800 stops at 0 and leaves no debt.
    MyDataController::DecrementPoints(800);
    EXPECT_EQ(MyDataController::GetMyPoints(), 0);
    // Decrementing an empty count must not store -1: the two items added next would then leave 0
    // after one use, not 1.
    MyDataController::DecrementMyMagicItem(MagicType::kIceBall);
    EXPECT_EQ(MyDataController::GetMyMagicItem(MagicType::kIceBall), 0);
    MyDataController::IncrementMyMagicItem(MagicType::kIceBall, 2);
    MyDataController::DecrementMyMagicItem(MagicType::kIceBall);
    EXPECT_EQ(MyDataController::GetMyMagicItem(MagicType::kIceBall), 1);
    // The key contains the enumerator's spelling, prefix included, so a different spelling would
    // no longer find the saved count.
    EXPECT_EQ(VellPrefs::GetLong("magicItem_kIceBall"), 1);
    MyDataController::DeductMushroom();
    EXPECT_EQ(MyDataController::GetMushrooms(), 0);
}

TEST_F(MyDataControllerTest, UpgradeStepsReachAndStayAtPointNineNine) {
    float expected = 0;
    for (int step = 1; step <= 11; ++step) {
        MyDataController::IncrementUpgradeValue(UpgradeType::kStamina);
        // The expected value is built up by the same float additions. Step 10 would come to about
        // 1.0 and is cut to 0.99, and step 11 stays there.
        expected = std::min(expected + 0.1f, 0.99f);
        EXPECT_FLOAT_EQ(MyDataController::GetUpgradeValue(UpgradeType::kStamina), expected) << step;
    }
    EXPECT_FLOAT_EQ(store().GetFloat("upgradeItem_kStamina"), 0.99f);
    EXPECT_FLOAT_EQ(MyDataController::GetUpgradeValue(UpgradeType::kStrength), 0);
}

TEST_F(MyDataControllerTest, BlankNamesAreRefused) {
    MyDataController::SetMyName("Fang");
    MyDataController::SetMyName("   ");
    MyDataController::SetMyName("");
    EXPECT_EQ(MyDataController::GetMyName(), "Fang");
    MyDataController::SetMyName(" a ");
    // The blanks around a name are removed before it is stored, not when it is read.
    EXPECT_EQ(store().GetString("myName"), "a");
}

TEST_F(MyDataControllerTest, FlagsUseTheirKeysAndMarkers) {
    // One flag: how to set it, how to ask for it, and the key and marker number it is saved with.
    // The markers differ between flags, so they are part of the table.
    struct Case {
        std::function<void()> unlock;
        std::function<bool()> query;
        std::string key;
        int marker;
    };
    // The tattoo key reverses the arguments: tattoo 5 of character 2 is saved under
    // tatooPurchaseKey_2_5.
    const Case cases[] = {
        {[] { MyDataController::UnlockWeapon(); }, [] { return MyDataController::IsWeaponUnlocked(); },
         "weaponUnlock", 1212},
        {[] { MyDataController::FoundMate(); }, [] { return MyDataController::IsMateFound(); },
         "mateFound", 1212},
        {[] { MyDataController::PurchaseCharacter(3); },
         [] { return MyDataController::IsCharacterPurchased(3); }, "purchasedCharacter_3", 12},
        {[] { MyDataController::PurchaseTatoo(5, 2); },
         [] { return MyDataController::IsTatooPurchased(5, 2); }, "tatooPurchaseKey_2_5", 22},
        {[] { MyDataController::UnlockTamedAnimalRiding(1); },
         [] { return MyDataController::IsTamedAnimalRidingUnlocked(1); },
         "tamedAnimalRidingUnlocked_1", 212},
        {[] { MyDataController::UnlockTamedAnimal(2); },
         [] { return MyDataController::IsTamedAnimalUnlocked(2); }, "tamedAnimalUnlocked_2", 212},
        {[] { MyDataController::UnlockShelter(1); },
         [] { return MyDataController::IsShelterUnlocked(1); }, "shelterUnlocked_1", 1212},
        {[] { MyDataController::UnlockCraftItem(CraftItemType::kIceMagicSnow); },
         [] { return MyDataController::IsCraftItemUnlocked(CraftItemType::kIceMagicSnow); },
         "craftItemUnlocked_kIceMagicSnow", 12},
        {[] { MyDataController::UnlockMagicItem(MagicType::kFireball); },
         [] { return MyDataController::IsMagicItemUnlocked(MagicType::kFireball); },
         "magicItemUnlocked_kFireball", 1212},
        {[] { MyDataController::ActivateResetBosses(); },
         [] { return MyDataController::CanResetBosses(); }, "resetBosses", 1212},
    };
    for (const Case& c : cases) {
        // Asking first shows that the flag starts unset and that no earlier row has set it.
        EXPECT_FALSE(c.query()) << c.key;
        c.unlock();
        EXPECT_TRUE(c.query()) << c.key;
        EXPECT_EQ(store().GetString(VellPrefs::GetKey(c.key)), VellPrefs::GetValue(c.marker)) << c.key;
    }
    store().SetString(VellPrefs::GetKey("weaponUnlock"), "0$-3");
    EXPECT_TRUE(MyDataController::IsWeaponUnlocked()) << "any non-zero value counts";
}

TEST_F(MyDataControllerTest, BossFlagsAreIndependentPerLevel) {
    MyDataController::DefeatBoss(BossType::kDragon, true);
    EXPECT_TRUE(MyDataController::IsBossDefeated(BossType::kDragon, true));
    EXPECT_FALSE(MyDataController::IsBossDefeated(BossType::kDragon, false));
    EXPECT_EQ(VellPrefs::GetInt("bossDefeat_kDragon_True"), 1212);
    MyDataController::DefeatBoss(BossType::kDragon, false);
    // Resetting one level must leave the other alone. It writes a zero instead of deleting the
    // key, so the stored text becomes 0$0.
    MyDataController::ResetBoss(BossType::kDragon, true);
    EXPECT_FALSE(MyDataController::IsBossDefeated(BossType::kDragon, true));
    EXPECT_TRUE(MyDataController::IsBossDefeated(BossType::kDragon, false));
    EXPECT_EQ(store().GetString(VellPrefs::GetKey("bossDefeat_kDragon_True")), "0$0");
}

TEST_F(MyDataControllerTest, CurrentCharacterAndTattooPerCharacter) {
    MyDataController::SetMyCurrentCharacter(2);
    // The tattoo comes first and the character second; the character then forms part of the key,
    // so each one keeps its own choice.
    MyDataController::SetMyCurrentTatoo(4, 2);
    MyDataController::SetMyCurrentTatoo(1, 0);
    EXPECT_EQ(MyDataController::GetMyCurrentCharacter(), 2);
    EXPECT_EQ(MyDataController::GetMyCurrentTatoo(2), 4);
    EXPECT_EQ(MyDataController::GetMyCurrentTatoo(0), 1);
    EXPECT_EQ(VellPrefs::GetInt("myCurrentTatoo_2"), 4);
}

}  // namespace
}  // namespace fp::test
