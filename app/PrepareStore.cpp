// Prepares a data folder's progress store at a quest of the chain, as the quest jump does (what
// the earlier quests give is granted), so a look at a later quest need not play up to it.
//   frostpaw_prepare_store DIR QUEST_NUMBER     (1 is the first quest)
#include <cstdint>
#include <iostream>

#include "app/PlainNumber.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceSqliteStore.h"
#include "engine/platform/Preferences.h"
#include "game/quests/QuestUnlocker.h"

int main(int argc, char** argv) {
    std::uint64_t number = 0;
    if (argc != 3 || !fp::app::ParsePlainWhole(argv[2], number) || number < 1 || number > 1000) {
        std::cerr << "usage: frostpaw_prepare_store DIR QUEST_NUMBER (1 is the first quest)\n";
        return 2;
    }
    fp::Preferences::SetShared(fp::SqlitePreferenceStore::Open(argv[1]));
    fp::Scene scene;
    auto& unlocker = scene.CreateEntity("QuestUnlocker").AddComponent<fp::QuestUnlocker>();
    unlocker.questNumberToUnlock = static_cast<int>(number);
    unlocker.UnlockQuest();
    fp::Preferences::Shared().Save();
    return 0;
}
