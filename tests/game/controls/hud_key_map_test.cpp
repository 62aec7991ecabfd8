// The player's choice of HUD keys as stored: moving an action, swapping on a clash, and what a
// damaged store reads as.
#include "game/controls/HudKeyMap.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

class HudKeyMapTest : public StoreFixture {
protected:
    // An unknown id fails the running test but still returns the first table entry, because a
    // reference has to come back; the table must therefore hold at least one key.
    static const HudKey& Entry(const std::string& id) {
        for (const HudKey& k : HudKeys()) {
            if (id == k.id) return k;
        }
        ADD_FAILURE() << id;
        return HudKeys().front();
    }
};

TEST_F(HudKeyMapTest, AMovedActionIsStoredByNameAndAClashSwapsKeys) {
    const HudKey& attack = Entry("attack");
    const HudKey& jump = Entry("jump");
    ASSERT_TRUE(HudKeyMap::Bind(attack, KeyCode::kK));
    EXPECT_EQ(HudKeyMap::KeyFor(attack), KeyCode::kK);
    EXPECT_EQ(store().GetString("hudKey_attack"), "K");

    ASSERT_TRUE(HudKeyMap::Bind(jump, KeyCode::kK));  // K was attack's: attack takes Space
    EXPECT_EQ(HudKeyMap::KeyFor(jump), KeyCode::kK);
    EXPECT_EQ(HudKeyMap::KeyFor(attack), KeyCode::kSpace);
    // insert() gives false in .second for a key already present, so walking the whole table also
    // catches a swap that collides with a third action.
    std::set<KeyCode> used;
    for (const HudKey& k : HudKeys()) {
        EXPECT_TRUE(used.insert(HudKeyMap::KeyFor(k)).second) << k.id << " shares its key";
    }

    // The reset shows in two ways: attack reads F again, and jump's entry is gone from the store
    // rather than overwritten with its default.
    HudKeyMap::ResetAll();
    EXPECT_EQ(HudKeyMap::KeyFor(attack), KeyCode::kF);
    EXPECT_FALSE(store().HasKey("hudKey_jump"));
}

TEST_F(HudKeyMapTest, KeysTheGameKeepsAreRefusedAndDamagedChoicesReadAsDefaults) {
    const HudKey& attack = Entry("attack");
    for (KeyCode reserved : {KeyCode::kEscape, KeyCode::kW, KeyCode::kLeftArrow, KeyCode::kF11}) {
        EXPECT_FALSE(HudKeyMap::Bind(attack, reserved)) << KeyCodeName(reserved);
    }
    EXPECT_EQ(HudKeyMap::KeyFor(attack), KeyCode::kF);
    // These go straight into the store, past Bind. Escape and W are real key names that Bind
    // refuses, so KeyFor has to apply the same restriction when it reads.
    for (const char* damaged : {"", "NoSuchKey", "Escape", "W", "None"}) {
        store().SetString("hudKey_attack", damaged);
        EXPECT_EQ(HudKeyMap::KeyFor(attack), KeyCode::kF) << '"' << damaged << '"';
    }
}

}  // namespace
}  // namespace fp::test
