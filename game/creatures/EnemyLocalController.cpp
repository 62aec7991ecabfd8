/*
 * Events flow two ways here: orders raised on the face are handed to the behaviour, and sound cues
 * raised by the behaviour are handed to the sound player. RegisterDelegateEvents must run first,
 * since it resolves both references and subscribes the handlers; OnDestroy takes the same
 * subscriptions back. Trigger callbacks form a separate path that starts at IsBody, compares the
 * volume's tag and ends in a command to the behaviour. The event handlers tolerate an absent
 * component by doing nothing.
 */
#include "game/creatures/EnemyLocalController.h"

#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyController.h"
#include "game/creatures/EnemySoundPlayer.h"
#include "game/creatures/EnemyTrigger.h"
#include "game/player/PlayerController.h"
#include "game/quests/MiniQuest.h"

namespace fp {

void EnemyLocalController::OnCreate() {
    RegisterDelegateEvents();
}

void EnemyLocalController::RegisterDelegateEvents() {
    // The creation hook may come after a spawner's own call; without this guard the handlers would
    // be added a second time and one hit would apply its damage twice.
    if (areEventsRegistered_) return;
    // Both components must already be on the entity, because the flag set below stops a later call
    // from looking for them again.
    enemyActions_ = Ref<EnemyActions>(GetComponent<EnemyActions>());
    enemyController_ = Ref<EnemyController>(GetComponent<EnemyController>());
    if (EnemyController* face = enemyController_.Get()) {
        face->OnInit.Add(this, &EnemyLocalController::OnInit);
        face->CheckIfFree.Add(this, &EnemyLocalController::CheckIfFree);
        face->OnApplyDamage.Add(this, &EnemyLocalController::OnApplyDamage);
        face->OnEaten.Add(this, &EnemyLocalController::OnEaten);
        face->OnRunAway.Add(this, &EnemyLocalController::OnRunAway);
    }
    if (EnemyActions* actions = enemyActions_.Get()) {
        actions->OnPlayAttackBeginSound.Add(this, &EnemyLocalController::OnPlayAttackBeginSound);
        actions->OnPlayAttackSound.Add(this, &EnemyLocalController::OnPlayAttackSound);
        actions->OnPlayDeathSound.Add(this, &EnemyLocalController::OnPlayDeathSound);
    }
    areEventsRegistered_ = true;
}

void EnemyLocalController::OnDestroy() {
    // Mirrors the registration: an event added there needs its removal here, or it would keep a
    // handler bound to a destroyed object. A component that is already gone yields null and is
    // passed over.
    if (!areEventsRegistered_) return;
    if (EnemyController* face = enemyController_.Get()) {
        face->OnInit.Remove(this, &EnemyLocalController::OnInit);
        face->CheckIfFree.Remove(this, &EnemyLocalController::CheckIfFree);
        face->OnApplyDamage.Remove(this, &EnemyLocalController::OnApplyDamage);
        face->OnEaten.Remove(this, &EnemyLocalController::OnEaten);
        face->OnRunAway.Remove(this, &EnemyLocalController::OnRunAway);
    }
    if (EnemyActions* actions = enemyActions_.Get()) {
        actions->OnPlayAttackBeginSound.Remove(this, &EnemyLocalController::OnPlayAttackBeginSound);
        actions->OnPlayAttackSound.Remove(this, &EnemyLocalController::OnPlayAttackSound);
        actions->OnPlayDeathSound.Remove(this, &EnemyLocalController::OnPlayDeathSound);
    }
    areEventsRegistered_ = false;
}

// --- The public face's events ----------------------------------------------------------------

void EnemyLocalController::OnInit(bool isPlacedDirectly, bool canBeRemovedFromDistance,
                                  float sfxVolume) {
    if (EnemyActions* actions = enemyActions_.Get()) actions->Init(isPlacedDirectly, sfxVolume);
    // Kept for OnTriggerExit, which decides by it whether leaving the remove volume takes the
    // creature out of the world.
    canBeRemovedFromDistance_ = canBeRemovedFromDistance;
    if (EnemySoundPlayer* sounds = SoundPlayer()) sounds->Init(sfxVolume);
}

bool EnemyLocalController::CheckIfFree() {
    const EnemyActions* actions = enemyActions_.Get();
    // Without a behaviour the answer is false, so such a creature never reports itself as free.
    return actions && actions->IsFree();
}

void EnemyLocalController::OnApplyDamage(int damage) {
    if (EnemyActions* actions = enemyActions_.Get()) actions->ApplyDamage(damage);
}

void EnemyLocalController::OnEaten() {
    if (EnemyActions* actions = enemyActions_.Get()) actions->Eaten();
}

void EnemyLocalController::OnRunAway() {
    if (EnemyActions* actions = enemyActions_.Get()) actions->RunAway();
}

void EnemyLocalController::OnPlayAttackBeginSound() {
    if (EnemySoundPlayer* sounds = SoundPlayer()) sounds->PlayAttackBeginSound();
}

void EnemyLocalController::OnPlayAttackSound() {
    if (EnemySoundPlayer* sounds = SoundPlayer()) sounds->PlayAttackSound();
}

void EnemyLocalController::OnPlayDeathSound() {
    if (EnemySoundPlayer* sounds = SoundPlayer()) sounds->PlayDeathSound();
}

EnemySoundPlayer* EnemyLocalController::SoundPlayer() {
    // Looked up on first use and again while none is found, so a sound player attached after
    // registration still works. The result may be null, and callers check it.
    if (!soundPlayer_) soundPlayer_ = Ref<EnemySoundPlayer>(GetComponent<EnemySoundPlayer>());
    return soundPlayer_.Get();
}

// --- The player's volumes --------------------------------------------------------------------

// The behaviour's body collider is the one the player's volumes are meant to find; a creature's
// other volumes (a child sensor, a bite zone) belong to whatever component owns them.
bool EnemyLocalController::IsBody(const Collider& own) {
    // The trigger callbacks use enemyActions_ unchecked once this function has answered true, so
    // this test has to stay.
    if (!enemyActions_) return false;
    // With no box collider body_ stays null, no contact matches it, and the search is repeated on
    // the next callback.
    if (!body_) body_ = Ref<Collider>(GetComponent<BoxCollider>());
    return &own == body_.Get();
}

void EnemyLocalController::OnTriggerEnter(Collider& own, Collider& other) {
    if (!IsBody(own)) return;
    if (other.entity().CompareTag(kEnemyProvokeTriggerTag)) SetupForProvoking(other);
}

// Repeats while the volumes overlap. A creature that stopped being provoked inside the provoke
// volume is therefore provoked again without having to leave and re-enter, and an attack is
// requested anew on each callback until the exit ends it.
void EnemyLocalController::OnTriggerStay(Collider& own, Collider& other) {
    if (!IsBody(own)) return;
    Entity& volume = other.entity();
    if (volume.CompareTag(kEnemyProvokeTriggerTag)) {
        SetupForProvoking(other);
    } else if (volume.CompareTag(kEnemyAttackTriggerTag)) {
        enemyActions_->Attack(true);
    }
}

void EnemyLocalController::OnTriggerExit(Collider& own, Collider& other) {
    if (!IsBody(own)) return;
    Entity& volume = other.entity();
    if (volume.CompareTag(kEnemyAttackTriggerTag)) {
        enemyActions_->EndAttack();
    } else if (volume.CompareTag(kEnemyProvokeTriggerTag)) {
        OnBecomeSafe();
    } else if (volume.CompareTag(kEnemyRemoveTriggerTag)) {
        // Leaving the remove volume takes the creature away unless its initialisation forbade that
        // or the entity carries a MiniQuest, which keeps it in the world however far the player
        // goes.
        if (canBeRemovedFromDistance_ && !GetComponent<MiniQuest>()) {
            enemyActions_->RemoveBecauseOfDistance();
        }
    }
}

void EnemyLocalController::SetupForProvoking(Collider& provokeVolume) {
    // The player comes from the marker on the touched volume, so the tag alone is not enough to
    // start a chase.
    const EnemyTrigger* marker = provokeVolume.GetComponent<EnemyTrigger>();
    PlayerController* player = marker ? marker->player.Get() : nullptr;
    // A volume without its player is a fault of the template; there is nobody to chase.
    if (!player) return;
    // Enter and stay both lead here, so without this test the behaviour would be provoked afresh
    // on each callback of one contact.
    if (!enemyActions_->IsAlreadyProvoked()) enemyActions_->Provoke(*player);
}

void EnemyLocalController::OnBecomeSafe() {
    enemyActions_->BecomeSafe();
}

}  // namespace fp
