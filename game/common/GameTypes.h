#pragma once
// Enumerations the whole game shares, with the names the stored keys use ("kFireball").
#include <string>

namespace fp {

enum class MagicType { kInvincibility = 0, kFireball = 1, kElectricity = 2, kIceBall = 3 };
enum class UpgradeType { kStrength = 0, kAttack = 1, kStamina = 2 };
enum class CraftItemType {
    kFireBook = 0,
    kFirePotion = 1,
    kFireMushroom = 2,
    kElectricityBook = 3,
    kElectricityPotion = 4,
    kElectricityStone = 5,
    kIceBook = 6,
    kIcePotion = 7,
    kIceMagicSnow = 8,
    kInvincibilityBook = 9,
    kInvincibilityPotion = 10,
    kInvincibilityGrass = 11,
};
enum class QualityLevel { kLow = 0, kMedium = 1, kHigh = 2 };
enum class BossType { kMammoth = 0, kDragon = 1, kWolf = 2, kSabertooth = 3 };

// The enumerator's own name, as stored keys spell it.
std::string Name(MagicType type);
std::string Name(UpgradeType type);
std::string Name(CraftItemType type);
std::string Name(BossType type);

}  // namespace fp
