/*
 * Collecting works in two stages. Collect starts the sound, the motion and the camera shot, and
 * UnlockItem, two seconds later, records the recipe, completes the mini quest and removes the
 * entity. Between the two, OnFrame moves the item, using the speed and flags that the first stage
 * sets. Without a camera the second stage follows at once.
 */
#include "game/world/CollectableMagicItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/QuestFeedback.h"

namespace fp {
namespace {

bool IsBook(CraftItemType t) {
    return t == CraftItemType::kFireBook || t == CraftItemType::kElectricityBook ||
           t == CraftItemType::kIceBook || t == CraftItemType::kInvincibilityBook;
}

bool IsPotion(CraftItemType t) {
    return t == CraftItemType::kFirePotion || t == CraftItemType::kElectricityPotion ||
           t == CraftItemType::kIcePotion || t == CraftItemType::kInvincibilityPotion;
}

}  // namespace

void CollectableMagicItem::OnStart() {
    // An item whose recipe is already known goes straight to the second stage, so its mini quest
    // is completed as well; no camera has been taken yet, so none is switched off.
    if (MyDataController::IsCraftItemUnlocked(itemType)) UnlockItem();
}

void CollectableMagicItem::OnFrame() {
    const float dt = scene().time().deltaTime();
    if (canRotate) {
        transform().Rotate(transform().up(), speed * dt, Space::kWorld);
    } else if (isFlying) {
        // At the default speed of 20 the item rises 15 units per second. Rotation is tested first,
        // so a rotating item does not rise.
        transform().SetPosition(transform().position() + transform().up() * (speed * 0.75f * dt));
        if (Camera* camera = cutSceneCamera.Get()) camera->transform().LookAt(transform());
    }
}

void CollectableMagicItem::Collect() {
    if (isCollected || Scene::IsBeingDestroyed(*this)) return;
    isCollected = true;
    // The entity stays for the length of the shot, so its collider is switched off now.
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    PlayFoundSound();
    if (canRotate) {
        // From the default 20 this jumps to 400 degrees per second, which the tween then brings
        // down to 0.
        speed *= 20;
        TweenFloat(
            *this, [this] { return speed; }, [this](float v) { speed = v; }, 0, 4);
    } else if (canPlayAnim) {
        if (auto* animator = GetComponentInChildren<Animator>())
            animator->SetTrigger(actionAnimKey);
        // The rise starts one second in, which leaves about one second of it before UnlockItem
        // removes the item.
        Invoke("MoveUp", 1, &CollectableMagicItem::MoveUp);
        if (entity().childCount() > 1) entity().GetChild(1).SetActive(false);
    }
    GameController* game = GameController::SharedController();
    cutSceneCamera = game ? game->cutSceneCamera : Ref<Camera>();
    Camera* camera = cutSceneCamera.Get();
    if (!camera) {
        UnlockItem();
        return;
    }
    camera->entity().SetActive(true);
    camera->transform().SetPosition(
        transform().TransformPoint(Vector3{0, 0, 1} + cutsceneCamAddPos));
    camera->transform().LookAt(transform());
    Invoke("UnlockItem", 2, &CollectableMagicItem::UnlockItem);
}

void CollectableMagicItem::UnlockItem() {
    if (Scene::IsBeingDestroyed(*this)) return;
    if (Camera* camera = cutSceneCamera.Get()) camera->entity().SetActive(false);
    MyDataController::UnlockCraftItem(itemType);
    CompleteMiniQuestOn(*this);
    scene().Destroy(entity());
}

void CollectableMagicItem::PlayFoundSound() {
    SoundManager* sound = QuestFeedback::Sound();
    if (!sound) return;
    if (IsBook(itemType)) {
        sound->PlayBookFoundSound();
    } else if (IsPotion(itemType)) {
        sound->PlayPotionFoundSound();
        sound->PlayNymphFoundSound();
    } else {
        sound->PlayMagicItemFoundSound();
    }
}

}  // namespace fp
