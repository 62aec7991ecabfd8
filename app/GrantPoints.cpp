// Adds points to the saved progress of a data folder, through the game's own store, so a look
// at the shop pages can start with something to spend:
//   frostpaw_grant_points DIR POINTS
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/platform/PreferenceSqliteStore.h"
#include "engine/platform/Preferences.h"
#include "game/gameflow/MyDataController.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: frostpaw_grant_points DIR POINTS\n";
        return 2;
    }
    char* end = nullptr;
    const long points = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || points <= 0 || points > 1000000000L) {
        std::cerr << "frostpaw_grant_points: POINTS must be a whole number from 1 to 1000000000\n";
        return 2;
    }
    fp::Preferences::SetShared(fp::SqlitePreferenceStore::Open(argv[1]));
    fp::MyDataController::IncrementPoints(static_cast<int>(points));
    std::cout << "points now " << fp::MyDataController::GetMyPoints() << "\n";
    return 0;
}
