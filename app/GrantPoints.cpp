// Prepares the saved progress of a data folder through the game's own store, so a look at the
// shop pages starts with points to spend and, optionally, craft items already found:
//   frostpaw_grant_points DIR POINTS [CRAFT_ITEM ...]   (items by name: kFireBook, kIcePotion ...)
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "engine/platform/PreferenceSqliteStore.h"
#include "engine/platform/Preferences.h"
#include "game/gameflow/MyDataController.h"

namespace {

std::optional<fp::CraftItemType> CraftItemNamed(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(fp::CraftItemType::kInvincibilityGrass); ++i) {
        const auto type = static_cast<fp::CraftItemType>(i);
        if (fp::Name(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: frostpaw_grant_points DIR POINTS [CRAFT_ITEM ...]\n";
        return 2;
    }
    char* end = nullptr;
    const long points = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || points < 0 || points > 1000000000L) {
        std::cerr << "frostpaw_grant_points: POINTS must be a whole number from 0 to 1000000000\n";
        return 2;
    }
    fp::Preferences::SetShared(fp::SqlitePreferenceStore::Open(argv[1]));
    fp::MyDataController::IncrementPoints(static_cast<int>(points));
    for (int i = 3; i < argc; ++i) {
        const auto item = CraftItemNamed(argv[i]);
        if (!item) {
            std::cerr << "frostpaw_grant_points: no craft item " << argv[i] << "\n";
            return 2;
        }
        fp::MyDataController::UnlockCraftItem(*item);
    }
    std::cout << "points now " << fp::MyDataController::GetMyPoints() << "\n";
    return 0;
}
