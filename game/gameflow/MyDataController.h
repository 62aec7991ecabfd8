#pragma once
// Everything the game remembers between runs: name, scores, points, spell charges, upgrades,
// bodies and tattoos, unlocked world features, bosses and the graphics quality. Every query
// reads the store afresh and every write is saved at once. Keys and value forms are the stored
// format of installed games.
#include <cstdint>
#include <string>

#include "game/common/GameTypes.h"

namespace fp {

class MyDataController {
public:
    // Once per process: stores quality 2 when no quality is stored yet.
    static void Initialize();

    static std::string GetMyName();
    // Stored cleaned (PlayerName::Clean); refused silently when that leaves it blank.
    static void SetMyName(const std::string& name);

    static std::int64_t GetMyLastScore();
    static std::int64_t GetMyHighestScore();
    static std::int64_t GetMyTotalKills();
    static int GetAverageScore();
    static bool IsMyNewHighestScore();
    // Once per finished game.
    static void UpdateScore(int score, int kills);

    static std::int64_t GetMyPoints();
    static void IncrementPoints(int points);
    // Never leaves the total below 0.
    static void DecrementPoints(std::int64_t points);

    static std::int64_t GetMyMagicItem(MagicType type);
    static void IncrementMyMagicItem(MagicType type, int valToAdd);
    static void DecrementMyMagicItem(MagicType type);
    static bool IsMagicItemUnlocked(MagicType type);
    static void UnlockMagicItem(MagicType type);

    static constexpr float kMaxUpgradeValue = 0.99f;
    // 0 to 0.99, whatever is stored (NaN reads as 0).
    static float GetUpgradeValue(UpgradeType type);
    // Adds 0.1 (single precision), capped at 0.99.
    static void IncrementUpgradeValue(UpgradeType type);

    // Character 0 and tattoo 0 of every character count as purchased.
    static bool IsCharacterPurchased(int index);
    static void PurchaseCharacter(int index);
    static int GetMyCurrentCharacter();
    static void SetMyCurrentCharacter(int index);
    static bool IsTatooPurchased(int tatooIndex, int characterIndex);
    static void PurchaseTatoo(int tatooIndex, int characterIndex);
    static int GetMyCurrentTatoo(int characterIndex);
    static void SetMyCurrentTatoo(int tatooIndex, int characterIndex);

    static bool IsWeaponUnlocked();
    static void UnlockWeapon();
    static bool IsMateFound();
    static void FoundMate();
    static bool IsShelterUnlocked(int shelterNumber);
    static void UnlockShelter(int shelterNumber);

    static int GetMushrooms();
    static void IncrementMushroomCount(int addCount);
    static void DeductMushroom();

    static bool IsTamedAnimalUnlocked(int number);
    static void UnlockTamedAnimal(int number);
    static bool IsTamedAnimalRidingUnlocked(int number);
    static void UnlockTamedAnimalRiding(int number);

    static bool IsCraftItemUnlocked(CraftItemType itemType);
    static void UnlockCraftItem(CraftItemType itemType);

    static bool IsBossDefeated(BossType bossType, bool isSuperBoss);
    static void DefeatBoss(BossType bossType, bool isSuperBoss);
    static void ResetBoss(BossType bossType, bool isSuperBoss);
    static bool CanResetBosses();
    static void ActivateResetBosses();
    static void DeactivateResetBosses();

    // 0 when missing; high for a stored value that is no quality level.
    static int GetCurrentQuality();
    static void SetCurrentQuality(int quality);

    // The process-wide "already initialised" flag goes back to false, as at process start.
    // Tests use it to run several first launches in one process.
    static void ResetProcessState();

    // Marker values the unlock operations store.
    static constexpr int kMarker12 = 12;
    static constexpr int kMarker22 = 22;
    static constexpr int kMarker212 = 212;
    static constexpr int kMarker1212 = 1212;

private:
    static bool isInit;
};

}  // namespace fp
