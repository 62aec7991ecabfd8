#pragma once
// A shelter the player builds from logs: its pieces are its children, each log raises the next
// `maxObjectsInGroup` of them, and a shelter with every piece up is stored as unlocked. The
// standing points of the tamed animals are never pieces; one among the children is inactive
// with a locked shelter, so its trigger fires only once the shelter is built.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace fp {

class Shelter : public Component {
public:
    static constexpr const char* kStandingPointTag = "StandingPoint";

    // --- Authored ---
    int shelterNumber = 1;
    int maxObjectsInGroup = 4;
    std::vector<Ref<Transform>> standingPointsTransforms;

    // Game start: shown exactly when stored as unlocked; a locked shelter starts with no piece up.
    void Init();
    // A log for this shelter: the next group of pieces rises.
    void UnlockGroup();
    bool AreAllGroupsUnlocked() const;

    // The building pieces, in child order.
    std::vector<Entity*> Pieces() const;
    int RaisedPieces() const;

private:
    bool IsStandingPoint(const Entity& child) const;
};

}  // namespace fp
