/*
 * Jumps the game to a chosen quest by rebuilding the stored progress from nothing. UnlockQuest
 * wipes the preferences, puts the device settings back, stores the quest index and then applies
 * the grants a player at that index would have. The grant table and the quest chain share the same
 * zero-based index.
 */
#include "game/quests/QuestUnlocker.h"

#include <functional>
#include <string>
#include <vector>
#include "engine/core/Entity.h"

#include "engine/platform/Preferences.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/QuestController.h"

namespace fp {
namespace {

// One unlock and the lowest quest index at which it is held.
struct Grant {
    int atLeast;
    std::function<void()> grant;
};

void UnlockSpell(CraftItemType a, CraftItemType b, CraftItemType c, MagicType magic) {
    MyDataController::UnlockCraftItem(a);
    MyDataController::UnlockCraftItem(b);
    MyDataController::UnlockCraftItem(c);
    MyDataController::UnlockMagicItem(magic);
}

// Rows must stay in ascending order of atLeast, because GrantUpTo stops at the first one not yet
// reached. The table is built once, on the first call.
const std::vector<Grant>& Grants() {
    using C = CraftItemType;
    static const std::vector<Grant> grants = {
        {2, [] { MyDataController::UnlockWeapon(); }},
        {4, [] { MyDataController::FoundMate(); }},
        {5, [] { MyDataController::UnlockShelter(1); }},
        {8, [] { MyDataController::UnlockTamedAnimal(1); }},
        {9, [] { MyDataController::UnlockTamedAnimalRiding(1); }},
        {10, [] { MyDataController::UnlockShelter(2); }},
        {12, [] { MyDataController::UnlockTamedAnimal(2); }},
        {13, [] { MyDataController::UnlockTamedAnimalRiding(2); }},
        {14,
         [] { UnlockSpell(C::kFireBook, C::kFirePotion, C::kFireMushroom, MagicType::kFireball); }},
        {15, [] { MyDataController::UnlockTamedAnimal(3); }},
        {16, [] { MyDataController::UnlockTamedAnimalRiding(3); }},
        {17,
         [] {
             UnlockSpell(C::kElectricityBook, C::kElectricityPotion, C::kElectricityStone,
                         MagicType::kElectricity);
         }},
        {18,
         [] {
             UnlockSpell(C::kInvincibilityBook, C::kInvincibilityPotion, C::kInvincibilityGrass,
                         MagicType::kInvincibility);
         }},
        {19,
         [] { UnlockSpell(C::kIceBook, C::kIcePotion, C::kIceMagicSnow, MagicType::kIceBall); }},
    };
    return grants;
}

// The device's own settings, kept through a jump.
struct DeviceSettings {
    // Tell a stored setting from a default, as the values below are filled in either way.
    bool hasQuality, hasSfx, hasMusic;
    int quality;
    float sfx, music;
};

// Has to run before the store is wiped, or the flags would all be false.
DeviceSettings ReadDeviceSettings() {
    PreferenceStore& store = Preferences::Shared();
    return {store.HasKey("QualityKey"),     store.HasKey("sfxKey"),
            store.HasKey("musicKey"),       MyDataController::GetCurrentQuality(),
            store.GetFloat("sfxKey", 1.0f), store.GetFloat("musicKey", 0.8f)};
}

// Writes back only keys that existed before. A player who never set the music volume keeps no key
// for it, instead of having the 0.8 fallback stored as a choice.
void RestoreDeviceSettings(const DeviceSettings& settings) {
    PreferenceStore& store = Preferences::Shared();
    if (settings.hasQuality) store.SetInt("QualityKey", settings.quality);
    if (settings.hasSfx) store.SetFloat("sfxKey", settings.sfx);
    if (settings.hasMusic) store.SetFloat("musicKey", settings.music);
}

}  // namespace

// Quest numbers count from 1 and indexes from 0: quest 6 gives index 5. Zero and negative numbers
// give index 0, the first quest.
int QuestUnlocker::IndexForQuestNumber(int questNumber) {
    return questNumber > 1 ? questNumber - 1 : 0;
}

// Grants add up. Index 5 applies the rows for 2, 4 and 5, then stops at 8; index 0 or 1 applies
// none.
void QuestUnlocker::GrantUpTo(int questIndex) {
    for (const Grant& grant : Grants()) {
        if (questIndex < grant.atLeast) break;
        grant.grant();
    }
}

void QuestUnlocker::UnlockQuest() {
    PreferenceStore& store = Preferences::Shared();
    const DeviceSettings settings = ReadDeviceSettings();
    // Erases every preference, not just quest progress, so a key that should survive a jump has to
    // be added to DeviceSettings.
    store.DeleteAll();
    RestoreDeviceSettings(settings);
    store.Save();
    const int index = IndexForQuestNumber(questNumberToUnlock);
    store.SetInt(QuestController::kCurrentQuestIndexKey, index);
    store.Save();
    // Runs after the wipe, so the unlocks are made on top of the emptied store.
    GrantUpTo(index);
}

}  // namespace fp
