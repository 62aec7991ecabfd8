#pragma once
// Jumps the quest chain to a chosen quest, granting what the quests before it give. The device's
// own settings (quality, volumes) survive the jump; numbers of 0 or less jump to the first quest.
#include "engine/core/Component.h"

namespace fp {

class QuestUnlocker : public Component {
public:
    int questNumberToUnlock = 1;  // authored, 1 is the first quest

    void UnlockQuest();
    // The stored index a jump to quest number n leaves, and the grants of an index reached.
    static int IndexForQuestNumber(int questNumber);
    static void GrantUpTo(int questIndex);
};

}  // namespace fp
