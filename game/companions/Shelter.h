#pragma once
// A shelter the player builds from logs. For now: its number, its standing points (the tamed
// animals' home places) and the calls the game controller makes; building comes with the
// companions work.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace fp {

class Shelter : public Component {
public:
    int shelterNumber = 1;
    std::vector<Ref<Transform>> standingPointsTransforms;

    void Init() { ++initCount; }
    void UnlockGroup() { ++unlockCount; }
    int initCount = 0;
    int unlockCount = 0;
};

}  // namespace fp
