/*
 * Turns each remembered fact into a key and a value in the preference store, and keeps no copy in
 * memory. Name, upgrades and quality go straight to Preferences, each write followed by Save; the
 * other values go through VellPrefs. Unlocks are integers that count as true when they are not
 * zero, and the marker written differs by kind. Limits are applied here, so callers get a bounded
 * upgrade and a known quality, and spending stops at zero.
 */
#include "game/gameflow/MyDataController.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Preferences.h"
#include "game/gameflow/PlayerName.h"
#include "game/gameflow/VellPrefs.h"

namespace fp {
namespace {

const char kQualityKey[] = "QualityKey";
const char kNameKey[] = "myName";

// These helpers define the stored key names. Changing a prefix, or the text Name returns for a
// value, would leave existing progress under a key that is no longer read.
std::string MagicKey(MagicType t) { return "magicItem_" + Name(t); }
std::string MagicUnlockKey(MagicType t) { return "magicItemUnlocked_" + Name(t); }
std::string UpgradeKey(UpgradeType t) { return "upgradeItem_" + Name(t); }
std::string CharacterKey(int n) { return "purchasedCharacter_" + std::to_string(n); }
// The character comes first in the key although it is the second parameter: TatooKey(3, 1) gives
// "tatooPurchaseKey_1_3".
std::string TatooKey(int tatoo, int character) {
    return "tatooPurchaseKey_" + std::to_string(character) + "_" + std::to_string(tatoo);
}
std::string CurrentTatooKey(int character) { return "myCurrentTatoo_" + std::to_string(character); }
std::string ShelterKey(int n) { return "shelterUnlocked_" + std::to_string(n); }
std::string TamedKey(int n) { return "tamedAnimalUnlocked_" + std::to_string(n); }
std::string RidingKey(int n) { return "tamedAnimalRidingUnlocked_" + std::to_string(n); }
std::string CraftKey(CraftItemType t) { return "craftItemUnlocked_" + Name(t); }
std::string BossKey(BossType t, bool super) {
    // The capitalised words are part of the key, so a boss and its super form are recorded
    // separately.
    return "bossDefeat_" + Name(t) + "_" + (super ? "True" : "False");
}

// Tests for non-zero and not for a particular marker, so 12, 22, 212 and 1212 read alike.
bool Flag(const std::string& key) { return VellPrefs::GetInt(key) != 0; }

}  // namespace

bool MyDataController::isInit = false;

void MyDataController::Initialize() {
    if (isInit) return;
    isInit = true;
    PreferenceStore& store = Preferences::Shared();
    // Writes only when the key is missing, so a quality the player chose earlier survives the next
    // launch.
    if (!store.HasKey(kQualityKey)) {
        store.SetInt(kQualityKey, static_cast<int>(QualityLevel::kHigh));
        store.Save();
    }
}

void MyDataController::ResetProcessState() { isInit = false; }

std::string MyDataController::GetMyName() { return Preferences::Shared().GetString(kNameKey, ""); }

void MyDataController::SetMyName(const std::string& name) {
    const std::string cleaned = PlayerName::Clean(name);
    // The test runs on the cleaned text, since a name may become blank only through cleaning. The
    // earlier name then stays stored.
    if (PlayerName::IsBlank(cleaned)) return;
    PreferenceStore& store = Preferences::Shared();
    store.SetString(kNameKey, cleaned);
    store.Save();
}

std::int64_t MyDataController::GetMyLastScore() { return VellPrefs::GetInt("myLastScore"); }
std::int64_t MyDataController::GetMyHighestScore() { return VellPrefs::GetInt("myHighestScore"); }
std::int64_t MyDataController::GetMyTotalKills() { return VellPrefs::GetLong("myTotalKills"); }
int MyDataController::GetAverageScore() { return VellPrefs::GetInt("averageScore"); }
bool MyDataController::IsMyNewHighestScore() { return Flag("isNewHighestScore"); }

// Records the last score, the best score, the kills and a running average, which is rebuilt from
// the stored sum and the number of finished games. A second call for the same game would count it
// twice.
void MyDataController::UpdateScore(int score, int kills) {
    VellPrefs::SetInt("myLastScore", score);
    // An equal score is not a new record. The flag is rewritten after each game, so it describes
    // the latest one only.
    if (VellPrefs::GetInt("myHighestScore") < score) {
        VellPrefs::SetInt("myHighestScore", score);
        VellPrefs::SetInt("isNewHighestScore", 1);
    } else {
        VellPrefs::SetInt("isNewHighestScore", 0);
    }
    VellPrefs::SetLong("myTotalKills", VellPrefs::GetLong("myTotalKills") + kills);
    int count = VellPrefs::GetInt("gameOverCount");
    // The sum is kept in 64 bits because the scores of many games can outgrow an int.
    std::int64_t total = VellPrefs::GetLong("allScores") + score;
    int average = 0;
    if (count == 0) {
        count = 1;
        average = score;
    } else {
        count = count + 1;
        // Whole-number division drops the remainder: 300 points over 2 games plus a score of 200
        // gives 500 / 3 = 166.
        average = static_cast<int>(total / count);
    }
    VellPrefs::SetLong("allScores", total);
    VellPrefs::SetInt("averageScore", average);
    VellPrefs::SetInt("gameOverCount", count);
}

std::int64_t MyDataController::GetMyPoints() { return VellPrefs::GetLong("myTotalPoints"); }

void MyDataController::IncrementPoints(int points) {
    VellPrefs::SetLong("myTotalPoints", GetMyPoints() + points);
}

void MyDataController::DecrementPoints(std::int64_t points) {
    // Spending more than is there empties the total: 30 points less 50 stores 0. Nothing tells the
    // caller, so the price has to be compared with GetMyPoints beforehand.
    VellPrefs::SetLong("myTotalPoints", std::max<std::int64_t>(0, GetMyPoints() - points));
}

std::int64_t MyDataController::GetMyMagicItem(MagicType type) {
    return VellPrefs::GetLong(MagicKey(type));
}

void MyDataController::IncrementMyMagicItem(MagicType type, int valToAdd) {
    VellPrefs::SetLong(MagicKey(type), GetMyMagicItem(type) + valToAdd);
}

void MyDataController::DecrementMyMagicItem(MagicType type) {
    // Using a charge when none is left keeps the count at 0.
    VellPrefs::SetLong(MagicKey(type), std::max<std::int64_t>(0, GetMyMagicItem(type) - 1));
}

// The unlock has its own key, apart from the number of charges, so using up the charges does not
// lock the item again.
bool MyDataController::IsMagicItemUnlocked(MagicType type) { return Flag(MagicUnlockKey(type)); }
void MyDataController::UnlockMagicItem(MagicType type) {
    VellPrefs::SetInt(MagicUnlockKey(type), kMarker1212);
}

float MyDataController::GetUpgradeValue(UpgradeType type) {
    // The stored float is editable: out of range it would make prices loop or overflow, and one
    // just above the cap would step the upgrade down.
    float stored = Preferences::Shared().GetFloat(UpgradeKey(type), 0.0f);
    // Tested before the clamp, because comparisons with NaN are false and std::clamp would pass it
    // through.
    if (std::isnan(stored)) return 0.0f;
    return std::clamp(stored, 0.0f, kMaxUpgradeValue);
}

void MyDataController::IncrementUpgradeValue(UpgradeType type) {
    // From 0, nine steps reach about 0.9 and the tenth stops at 0.99 instead of 1. Starting from
    // the clamped read also replaces an out-of-range stored value with a valid one.
    float next = std::min(GetUpgradeValue(type) + 0.1f, kMaxUpgradeValue);
    PreferenceStore& store = Preferences::Shared();
    store.SetFloat(UpgradeKey(type), next);
    store.Save();
}

// The first animal and each animal's first tattoo are what a new player starts with.
bool MyDataController::IsCharacterPurchased(int index) { return index == 0 || Flag(CharacterKey(index)); }
void MyDataController::PurchaseCharacter(int index) { VellPrefs::SetInt(CharacterKey(index), kMarker12); }
int MyDataController::GetMyCurrentCharacter() { return VellPrefs::GetInt("myCurrentCharacter"); }
void MyDataController::SetMyCurrentCharacter(int index) {
    VellPrefs::SetInt("myCurrentCharacter", index);
}

bool MyDataController::IsTatooPurchased(int tatooIndex, int characterIndex) {
    return tatooIndex == 0 || Flag(TatooKey(tatooIndex, characterIndex));
}
void MyDataController::PurchaseTatoo(int tatooIndex, int characterIndex) {
    VellPrefs::SetInt(TatooKey(tatooIndex, characterIndex), kMarker22);
}
// Each character has its own key for the tattoo it wears, so switching characters keeps every
// choice.
int MyDataController::GetMyCurrentTatoo(int characterIndex) {
    return VellPrefs::GetInt(CurrentTatooKey(characterIndex));
}
void MyDataController::SetMyCurrentTatoo(int tatooIndex, int characterIndex) {
    VellPrefs::SetInt(CurrentTatooKey(characterIndex), tatooIndex);
}

bool MyDataController::IsWeaponUnlocked() { return Flag("weaponUnlock"); }
void MyDataController::UnlockWeapon() { VellPrefs::SetInt("weaponUnlock", kMarker1212); }
bool MyDataController::IsMateFound() { return Flag("mateFound"); }
void MyDataController::FoundMate() { VellPrefs::SetInt("mateFound", kMarker1212); }
bool MyDataController::IsShelterUnlocked(int n) { return Flag(ShelterKey(n)); }
void MyDataController::UnlockShelter(int n) { VellPrefs::SetInt(ShelterKey(n), kMarker1212); }

int MyDataController::GetMushrooms() { return VellPrefs::GetInt("mushroomCount"); }
void MyDataController::IncrementMushroomCount(int addCount) {
    VellPrefs::SetInt("mushroomCount", GetMushrooms() + addCount);
}
void MyDataController::DeductMushroom() {
    // Floored like the points, so the count cannot go negative through this call.
    VellPrefs::SetInt("mushroomCount", std::max(0, GetMushrooms() - 1));
}

bool MyDataController::IsTamedAnimalUnlocked(int n) { return Flag(TamedKey(n)); }
void MyDataController::UnlockTamedAnimal(int n) { VellPrefs::SetInt(TamedKey(n), kMarker212); }
// Riding is stored apart from taming. GameController places an animal at the shelter by this flag,
// so a tamed animal without it is not placed there.
bool MyDataController::IsTamedAnimalRidingUnlocked(int n) { return Flag(RidingKey(n)); }
void MyDataController::UnlockTamedAnimalRiding(int n) { VellPrefs::SetInt(RidingKey(n), kMarker212); }

bool MyDataController::IsCraftItemUnlocked(CraftItemType t) { return Flag(CraftKey(t)); }
void MyDataController::UnlockCraftItem(CraftItemType t) { VellPrefs::SetInt(CraftKey(t), kMarker12); }

bool MyDataController::IsBossDefeated(BossType t, bool super) { return Flag(BossKey(t, super)); }
void MyDataController::DefeatBoss(BossType t, bool super) {
    VellPrefs::SetInt(BossKey(t, super), kMarker1212);
}
// Overwrites the marker with 0, which Flag reads as not defeated.
void MyDataController::ResetBoss(BossType t, bool super) { VellPrefs::SetInt(BossKey(t, super), 0); }
bool MyDataController::CanResetBosses() { return Flag("resetBosses"); }
// Only records that a reset is allowed. The boss flags stay as they are until ResetBoss is called
// for each.
void MyDataController::ActivateResetBosses() { VellPrefs::SetInt("resetBosses", kMarker1212); }
void MyDataController::DeactivateResetBosses() { VellPrefs::SetInt("resetBosses", 0); }

int MyDataController::GetCurrentQuality() {
    // A missing key yields 0, which then goes through the same range check as a stored value. The
    // high default for a new player comes from Initialize, not from this fallback.
    const int quality = Preferences::Shared().GetInt(kQualityKey, 0);
    // A damaged value reads as the level the first launch stores, so the game applies what the
    // settings page shows.
    const bool known = quality >= static_cast<int>(QualityLevel::kLow) &&
                       quality <= static_cast<int>(QualityLevel::kHigh);
    return known ? quality : static_cast<int>(QualityLevel::kHigh);
}
// Stores the number unchecked; the range check happens when it is read back. The graphics change
// only once GameController::ChangeQuality is called.
void MyDataController::SetCurrentQuality(int quality) {
    PreferenceStore& store = Preferences::Shared();
    store.SetInt(kQualityKey, quality);
    store.Save();
}

}  // namespace fp
