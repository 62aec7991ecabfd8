/*
 * Completes the goal marker either at start, from the saved mate flag, or when the mate is found
 * during play.
 */
#include "game/quests/MateQuest.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/MiniQuest.h"

namespace fp {

void MateQuest::OnStart() {
    if (MyDataController::IsMateFound()) CompleteMiniQuestOn(*this);
}

void MateQuest::CompleteMateQuest(Transform& pTransform) {
    // A second call finds this component already being destroyed and stops, so the goal is not
    // completed twice.
    if (Scene::IsBeingDestroyed(*this)) return;
    transform().SetParent(pTransform.parent(), true);
    scene().Destroy(*this);
    CompleteMiniQuestOn(*this);
}

}  // namespace fp
