/*
 * Turns the shared enumerators into the strings that stored keys are spelled with, so changing a
 * string here changes the keys built from it. A value outside its enumeration comes back as its
 * number: 7 as a BossType gives "7".
 */
#include "game/common/GameTypes.h"

namespace fp {

std::string Name(MagicType type) {
    switch (type) {
        case MagicType::kInvincibility: return "kInvincibility";
        case MagicType::kFireball: return "kFireball";
        case MagicType::kElectricity: return "kElectricity";
        case MagicType::kIceBall: return "kIceBall";
    }
    return std::to_string(static_cast<int>(type));
}

std::string Name(UpgradeType type) {
    switch (type) {
        case UpgradeType::kStrength: return "kStrength";
        case UpgradeType::kAttack: return "kAttack";
        case UpgradeType::kStamina: return "kStamina";
    }
    return std::to_string(static_cast<int>(type));
}

std::string Name(CraftItemType type) {
    static const char* const kNames[] = {
        "kFireBook",         "kFirePotion",          "kFireMushroom",       "kElectricityBook",
        "kElectricityPotion", "kElectricityStone",   "kIceBook",            "kIcePotion",
        "kIceMagicSnow",     "kInvincibilityBook",   "kInvincibilityPotion", "kInvincibilityGrass",
    };
    // The value is the table index, so the table must keep the enumeration's order: kIceBook is 6
    // and finds the seventh entry. A negative value turns into a huge unsigned index, which the
    // single bound check also catches.
    auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(type));
}

std::string Name(BossType type) {
    switch (type) {
        case BossType::kMammoth: return "kMammoth";
        case BossType::kDragon: return "kDragon";
        case BossType::kWolf: return "kWolf";
        case BossType::kSabertooth: return "kSabertooth";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace fp
