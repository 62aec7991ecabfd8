#pragma once
// The find-your-mate goal. The mate completes it when found; a mate already found in an earlier
// game completes it on start, or a quest that was left unfinished could never end.
#include "engine/core/Component.h"

namespace fp {

class Transform;

class MateQuest : public Component {
public:
    // Takes the goal's entity (the mate) out of the quest, under the player's parent, so it
    // outlives the quest, then completes the goal.
    void CompleteMateQuest(Transform& pTransform);

protected:
    void OnStart() override;
};

}  // namespace fp
