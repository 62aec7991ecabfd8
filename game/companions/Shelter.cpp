/*
 * Raises a building piece by piece and stores it once complete. Progress is held in the active
 * flags of the child entities alone, so Init must put the pieces down before the first UnlockGroup
 * counts them. Children that are standing points are filtered out by Pieces, which the other
 * methods go through.
 */
#include "game/companions/Shelter.h"

#include "engine/core/Entity.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"

namespace fp {

bool Shelter::IsStandingPoint(const Entity& child) const {
    if (child.CompareTag(kStandingPointTag)) return true;
    for (const Ref<Transform>& point : standingPointsTransforms) {
        if (point.Get() == &child.transform()) return true;
    }
    return false;
}

std::vector<Entity*> Shelter::Pieces() const {
    std::vector<Entity*> pieces;
    for (int i = 0; i < entity().childCount(); ++i) {
        Entity& child = entity().GetChild(i);
        if (!IsStandingPoint(child)) pieces.push_back(&child);
    }
    return pieces;
}

int Shelter::RaisedPieces() const {
    int raised = 0;
    for (Entity* piece : Pieces()) raised += piece->activeSelf() ? 1 : 0;
    return raised;
}

void Shelter::Init() {
    const bool unlocked = MyDataController::IsShelterUnlocked(shelterNumber);
    entity().SetActive(unlocked);
    if (unlocked) return;
    // Pieces left active would count as raised, and the first log could then complete the shelter
    // at once.
    for (Entity* piece : Pieces()) piece->SetActive(false);
}

void Shelter::UnlockGroup() {
    if (!entity().activeSelf()) entity().SetActive(true);
    int raised = 0;
    for (Entity* piece : Pieces()) {
        // With 10 pieces and groups of 4, three logs raise 4, 4 and 2; the third finds every piece
        // up and stores the shelter.
        if (raised >= maxObjectsInGroup) break;
        if (piece->activeSelf()) continue;
        piece->SetActive(true);
        ++raised;
    }
    GameController* game = GameController::SharedController();
    if (SoundManager* sounds = game ? game->soundManager.Get() : nullptr) sounds->PlayWoodBuildSound();
    if (AreAllGroupsUnlocked()) MyDataController::UnlockShelter(shelterNumber);
}

bool Shelter::AreAllGroupsUnlocked() const {
    for (Entity* piece : Pieces()) {
        if (!piece->activeSelf()) return false;
    }
    return true;
}

}  // namespace fp
