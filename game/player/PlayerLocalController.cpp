/*
 * Connects the player's event hub to its state machine, sounds and surroundings.
 * RegisterControllerEvents has to run first, since the hub's OnInit event is what leads to Init,
 * which creates the PlayerActions that nearly all later commands go to. Health, melee damage and
 * the port target are kept here, while movement, animation states and effects are left to
 * PlayerActions. Trigger callbacks maintain the eat zones, from which AimMeals picks the targets
 * that OnEatEnd consumes. OnDestroy takes the handlers off again, so the subscribe and unsubscribe
 * lists must be changed together.
 */
#include "game/player/PlayerLocalController.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/ui/MovementJoystick.h"
#include "game/controls/PlayerInputController.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPrey.h"
#include "game/player/PlayerSounds.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp {

namespace {

// The component of the entity that implements the interface.
template <typename Interface>
Interface* On(Entity* entity) {
    // Null in gives null out, so callers can pass an emptied Ref, a missing parent or an entity
    // without the interface and test just the result.
    return entity ? entity->GetComponent<Interface>() : nullptr;
}
PlayerPrey* PreyOn(Entity* entity) { return On<PlayerPrey>(entity); }

}  // namespace

// --- Set-up ---------------------------------------------------------------------------------

void PlayerLocalController::RegisterControllerEvents() {
    // Must happen before the hub raises OnInit or OnInitMovement; a command raised earlier finds
    // no handler of this component. Without a hub on the entity nothing is subscribed.
    playerController = GetComponent<PlayerController>();
    PlayerController* hub = playerController.Get();
    if (!hub) return;
    hub->OnInit.Add(this, &PlayerLocalController::Init);
    hub->OnInitMovement.Add(this, &PlayerLocalController::InitMovement);
    hub->OnAttack.Add(this, &PlayerLocalController::OnAttack);
    hub->OnJump.Add(this, &PlayerLocalController::OnJump);
    // The two setters and OnApplyDamage return a bool that the hub hands to its caller. The last
    // subscriber's answer counts, so a handler added after these would replace it.
    hub->OnSetFastRun.Add(this, &PlayerLocalController::SetFastRun);
    hub->OnSetDrink.Add(this, &PlayerLocalController::SetDrink);
    hub->OnEatStart.Add(this, &PlayerLocalController::OnEatStart);
    hub->OnEatEnd.Add(this, &PlayerLocalController::OnEatEnd);
    hub->OnDeath.Add(this, &PlayerLocalController::OnDeath);
    hub->OnApplyMagic.Add(this, &PlayerLocalController::OnApplyMagic);
    hub->OnApplyDamage.Add(this, &PlayerLocalController::OnApplyDamage);
    hub->OnLookAt.Add(this, &PlayerLocalController::OnLookAt);
    hub->OnStopLookAt.Add(this, &PlayerLocalController::OnStopLookAt);
    hub->OnPort.Add(this, &PlayerLocalController::OnPort);
    hub->OnPortComplete.Add(this, &PlayerLocalController::OnPortComplete);
    hub->OnIncreaseHealth.Add(this, &PlayerLocalController::OnIncreaseHealth);
    hub->OnUnlockWeapon.Add(this, &PlayerLocalController::OnUnlockWeapon);
    hub->OnLaunchMushroom.Add(this, &PlayerLocalController::OnLaunchMushroom);
    hub->OnStartHighFly.Add(this, &PlayerLocalController::OnStartHighFly);
    hub->OnEndHighFly.Add(this, &PlayerLocalController::OnEndHighFly);
    hub->OnDrinkStart.Add(this, &PlayerLocalController::OnDrinkStart);
    hub->OnDrinkEnd.Add(this, &PlayerLocalController::OnDrinkEnd);
}

void PlayerLocalController::Init(int damage, int health, bool showWeapon) {
    // Drops its own subscription first, so a second raise of OnInit can't add another
    // PlayerActions or subscribe the sounds twice.
    if (playerController) playerController->OnInit.Remove(this, &PlayerLocalController::Init);

    GameController* game = GameController::SharedController();
    PlayerActions& actions = entity().AddComponent<PlayerActions>();
    // Has to be set before SubscribeStateMachine, which uses the reference without a null check.
    playerActions = actions;
    // Without a game controller the player still starts, at full volume 1.0 and with both layer
    // values 0.
    const float sfxVolume = game ? game->GetSfxVolume() : 1.0f;
    actions.Init(game ? game->groundLayer : 0, game ? game->enemyLayer : 0, sfxVolume, true, showWeapon);

    StartSoundPlayer(sfxVolume);
    SubscribeStateMachine();
    damageValue = damage;
    myHealth = health;
    // The lambda holds a bare this pointer, so UnsubscribeStateMachine resets the slot when the
    // coordinator goes away.
    actions.OnShowDrinkButton = [this](bool show) { OnShowDrinkButton(show); };
}

void PlayerLocalController::InitMovement() {
    if (playerController) {
        // Same one-shot rule as in Init: a repeated raise must not add a second input component.
        playerController->OnInitMovement.Remove(this, &PlayerLocalController::InitMovement);
    }
    GameController* game = GameController::SharedController();
    auto& input = entity().AddComponent<PlayerInputController>();
    // Joystick input bypasses the hub: each move vector goes straight to OnMove and on to the
    // state machine. The joystick may be null when there is no game controller.
    input.Init(game ? game->joystick.Get() : nullptr, [this](Vector2 moveVec) { OnMove(moveVec); });
}

void PlayerLocalController::StartSoundPlayer(float volume) {
    soundPlayer_ = entity().GetComponent<PlayerSounds>();
    // PlayerSounds is an interface, so a Ref can't follow it directly. The cast finds the
    // Component side of the same object, and that Ref is what soundPlayer() checks before handing
    // out the raw pointer. A null sound player casts to null.
    soundPlayerComponent_ = dynamic_cast<Component*>(soundPlayer_);
    if (!soundPlayer_) return;
    soundPlayer_->Init(volume);
    soundPlayer_->OnPlayRandomSound().Add(this, &PlayerLocalController::OnPlayRandomSound);
}

void PlayerLocalController::SubscribeStateMachine() {
    PlayerActions* actions = playerActions.Get();
    using Call = void (PlayerSounds::*)();
    // Ties a state machine event to one PlayerSounds method, given as a member pointer. The second
    // argument of Add names this coordinator as owner, because a lambda can't be named again for
    // Remove; RemoveOwner finds it by that owner.
    auto forward = [this](Event<void()>& event, Call call) {
        event.Add(
            [this, call] {
                // Looked up at every raise instead of being captured, so the event falls silent
                // once the sound player is gone.
                if (PlayerSounds* sounds = soundPlayer()) (sounds->*call)();
            },
            this);
    };
    // Steps on water make no footstep sound.
    auto forwardStep = [this](Event<void(bool)>& event, Call call) {
        event.Add(
            [this, call](bool isOnWater) {
                PlayerSounds* sounds = soundPlayer();
                if (sounds && !isOnWater) (sounds->*call)();
            },
            this);
    };
    forward(actions->OnPlayJumpSound, &PlayerSounds::PlayJumpSound);
    forward(actions->OnPlayDeathSound, &PlayerSounds::PlayDeathSound);
    forward(actions->OnPlayAttackSound, &PlayerSounds::PlayAttackSound);
    forward(actions->OnPlayInvincibilitySound, &PlayerSounds::PlayInvincibilitySound);
    // Walking and running share the same two sounds; only the events differ. A new event added in
    // this list also needs an entry in UnsubscribeStateMachine.
    forwardStep(actions->OnWalkStep, &PlayerSounds::PlayFootStepSound);
    forwardStep(actions->OnRunStep, &PlayerSounds::PlayFootStepSound);
    forwardStep(actions->OnWalkBeforeStep, &PlayerSounds::PlayFootStepBeforeSound);
    forwardStep(actions->OnRunBeforeStep, &PlayerSounds::PlayFootStepBeforeSound);
    forward(actions->OnPlayEatSound, &PlayerSounds::PlayEatSound);
    forward(actions->OnStopEatSound, &PlayerSounds::StopEatSound);
    forward(actions->OnPlayDrinkSound, &PlayerSounds::PlayDrinkSound);
    forward(actions->OnStopDrinkSound, &PlayerSounds::StopDrinkSound);
    forward(actions->OnPlaySwimSound, &PlayerSounds::PlaySwimSound);
    forward(actions->OnStopSwimSound, &PlayerSounds::StopSwimSound);
    forward(actions->OnPlayRunSound, &PlayerSounds::PlayRunSound);
    forward(actions->OnStopRunSound, &PlayerSounds::StopRunSound);
    // Magic hits arrive later through this event with their own damage, whereas a melee attack
    // returns its hits directly to OnAttack.
    actions->OnApplyMagicDamage.Add(this, &PlayerLocalController::OnApplyMagicDamage);
}

// --- Commands -------------------------------------------------------------------------------

void PlayerLocalController::OnMove(Vector2 moveVec) {
    if (playerActions) playerActions->Move(moveVec);
}

void PlayerLocalController::OnAttack() {
    // Attack both starts the move and returns the colliders it hit, which then take the melee
    // damage set in Init.
    if (playerActions) ApplyDamageToEnemies(playerActions->Attack(), damageValue);
}

void PlayerLocalController::OnApplyMagicDamage(const std::vector<Collider*>& hitColliders,
                                               int magicDamage) {
    ApplyDamageToEnemies(hitColliders, magicDamage);
}

void PlayerLocalController::ApplyDamageToEnemies(const std::vector<Collider*>& hitColliders,
                                                 int damageToApply) {
    // Refs first: a creature's damage may destroy another collider of the list.
    std::vector<Ref<Entity>> targets;
    // The first pass only reads colliders, while all of them still exist; the second deals damage
    // through the Refs. If hurting the first creature destroys the second, the second Ref yields
    // null and is skipped. An entity listed through two colliders gets two entries, so damage 10
    // is applied to it twice while it lives.
    targets.reserve(hitColliders.size());
    for (Collider* collider : hitColliders) {
        if (collider) targets.emplace_back(collider->entity());
    }
    for (const Ref<Entity>& target : targets) {
        if (PlayerPrey* prey = PreyOn(target.Get())) prey->ApplyDamage(damageToApply);
    }
}

void PlayerLocalController::OnJump() {
    if (playerActions) playerActions->Jump();
}

bool PlayerLocalController::SetFastRun(bool canDoAction) {
    // False without a state machine, the same answer the hub gives when nobody is subscribed.
    return playerActions ? playerActions->SetFastRun(canDoAction) : false;
}

bool PlayerLocalController::SetDrink(bool canDrink) {
    return playerActions ? playerActions->SetDrink(canDrink) : false;
}

void PlayerLocalController::OnEatStart() {
    if (playerActions) playerActions->StartEat();
}

void PlayerLocalController::OnEatEnd(bool isEaten) {
    // Ends the eating state even for a broken-off meal; only the consuming below depends on
    // isEaten.
    if (playerActions) playerActions->EndEat();
    if (!isEaten) return;
    // The meal leaves the zones first: eating may destroy it, or pool it for another life.
    if (Entity* creature = enemyToEat.Get(); PlayerPrey* prey = PreyOn(creature)) {
        eatZones_.Forget(*creature);
        prey->Eaten();
    } else if (Entity* item = itemToEat.Get(); PlayerFood* food = On<PlayerFood>(item)) {
        eatZones_.Forget(*item);
        food->Eaten();
    } else {
        return;
    }
    // Picks the next targets from the remaining zones. With two carcasses in reach, eating the
    // latest leaves the other as target and the button is shown again; with one, AimMeals hides
    // it.
    AimMeals();
    // The HUD hides the button after every meal; another one may still be in reach.
    if (!eatZones_.Empty()) OnShowEatButton(true);
}

void PlayerLocalController::OnDrinkStart() {
    if (playerActions) playerActions->StartDrink();
}

void PlayerLocalController::OnDrinkEnd() {
    if (playerActions) playerActions->EndDrink();
}

void PlayerLocalController::OnDeath() {
    // Leaves myHealth alone: IsDead asks the state machine, not the health count.
    if (playerActions) playerActions->Die();
}

void PlayerLocalController::OnApplyMagic(MagicType magicType, float damage) {
    if (playerActions) playerActions->ApplyMagic(magicType, damage);
}

bool PlayerLocalController::OnApplyDamage(int damage) {
    // Invincibility is tested before anything changes, so a blocked hit costs no health and sends
    // no notification.
    if (playerActions && playerActions->IsInvincible()) return false;
    // The unclamped result decides death, the stored one stops at 0. Health 5 and damage 8 give d
    // = -3, so 0 is stored and the answer is true; damage 3 gives d = 2, which is stored, and the
    // answer is false.
    const int d = myHealth - damage;
    myHealth = d > 0 ? d : 0;
    // Passes the size of the hit, not the health that remains.
    OnUpdateHealth(damage);
    if (playerActions) playerActions->ApplyDamage(d <= 0);
    return d <= 0;
}

void PlayerLocalController::OnLookAt(Transform& targetTransform) {
    if (playerActions) playerActions->LookAt(targetTransform);
}

void PlayerLocalController::OnStopLookAt() {
    if (playerActions) playerActions->StopLookAt();
}

void PlayerLocalController::OnPort(Vector3 pos) {
    // Only the effect depends on being alive; the target below is stored in either case.
    if (playerActions && !IsDead()) playerActions->ShowWaterSpellEffect(false);
    // There is one slot for the target. Port to A, then half a second later to B, and both
    // completions move the player to B.
    portPos = pos;
}

void PlayerLocalController::OnPortComplete() { transform().SetPosition(portPos); }

// The cast drops the fraction: 2.9 adds 2, and 0.9 adds nothing. OnUpdateHealth is not raised for
// a gain.
void PlayerLocalController::OnIncreaseHealth(float health) { myHealth += static_cast<int>(health); }

void PlayerLocalController::OnUnlockWeapon() {
    if (playerActions) playerActions->UnlockWeapon();
}

void PlayerLocalController::OnLaunchMushroom() {
    if (playerActions) playerActions->LaunchMushroom();
}

void PlayerLocalController::OnStartHighFly() {
    if (playerActions) playerActions->StartHighFly();
}

void PlayerLocalController::OnEndHighFly() {
    if (playerActions) playerActions->EndHighFly();
}

void PlayerLocalController::OnPlayRandomSound() {
    // Raised by the sound player, so that the idle effect appears together with its random sound.
    if (playerActions) playerActions->ShowIdleEffect();
}

// Without a state machine the player counts as alive.
bool PlayerLocalController::IsDead() const { return playerActions && playerActions->IsDead(); }

// --- World ----------------------------------------------------------------------------------

bool PlayerLocalController::IsBody(const Collider& own) const { return !own.isTrigger(); }

void PlayerLocalController::OnTriggerEnter(Collider& own, Collider& other) {
    // The callback also reports the trigger volumes the player carries; without this test they
    // would collect items and open meals from a distance.
    if (!IsBody(own)) return;
    Entity& zone = other.entity();
    if (zone.CompareTag(kEatEnemyTag) || zone.CompareTag(kEatingItemTag)) {
        // Recorded per collider with its kind, so overlapping zones are tracked separately and
        // OnTriggerExit can take out exactly the one that was left.
        eatZones_.Enter(
            other, zone.CompareTag(kEatEnemyTag) ? EatZones::Kind::kPrey : EatZones::Kind::kFood);
        OnShowEatButton(true);
        // Runs after the zone is recorded, since it chooses from the recorded zones.
        AimMeals();
        return;
    }
    if (zone.CompareTag(kWeaponTag) || zone.CompareTag(kCollectableTag)) {
        if (auto* pickup = On<PlayerPickup>(&zone)) pickup->PickUp();
    } else if (zone.CompareTag(kTamedAnimalAreaTag)) {
        // Both tamed-animal areas look for the animal on the parent entity, while pickups, magic
        // items and bonfires carry their interface on the zone itself. An area without a parent is
        // ignored.
        if (auto* animal = On<PlayerTameable>(zone.parent())) animal->ShowMushroomMessage();
    } else if (zone.CompareTag(kTamedAnimalRideAreaTag)) {
        if (auto* animal = On<PlayerTameable>(zone.parent())) animal->AskForRide();
    } else if (zone.CompareTag(kCollectableMagicItemTag)) {
        if (auto* item = On<PlayerMagicItem>(&zone)) item->Collect();
    } else if (zone.CompareTag(kBonfireTag)) {
        if (auto* bonfire = On<PlayerBonfire>(&zone)) bonfire->LightUp();
    }
}

void PlayerLocalController::OnTriggerExit(Collider& own, Collider& other) {
    if (!IsBody(own)) return;
    // By the zone, not its tag: a carcass may be re-tagged while the player stands in it.
    Entity& zone = other.entity();
    const bool wasEntered = eatZones_.Exit(other);
    // Leaves early only for zones that have nothing to do with meals. A zone re-tagged since it
    // was entered still passes through wasEntered.
    if (!wasEntered && !zone.CompareTag(kEatEnemyTag) && !zone.CompareTag(kEatingItemTag)) return;
    AimMeals();
}

void PlayerLocalController::AimMeals() {
    Entity* creature = eatZones_.Latest(EatZones::Kind::kPrey);
    Entity* item = eatZones_.Latest(EatZones::Kind::kFood);
    // Creature and food are aimed independently, so both can be set at once. A zone whose entity
    // lacks the needed interface leaves its target empty, which also clears a stale one.
    enemyToEat = PreyOn(creature) ? Ref<Entity>(creature) : Ref<Entity>();
    itemToEat = On<PlayerFood>(item) ? Ref<Entity>(item) : Ref<Entity>();
    // Only ever hides the button; showing it is up to the callers. The test is on the zones, not
    // on the two targets.
    if (eatZones_.Empty()) OnShowEatButton(false);
}

void PlayerLocalController::OnContactEnter(const Contact& contact) {
    Entity* other = contact.entity.Get();
    // The contact holds a Ref, which is empty once the other entity is destroyed.
    if (!other) return;
    if (other->CompareTag(kMateTag)) {
        MeetMate(*other);
    } else if (other->CompareTag(kLogTag)) {
        if (auto* log = On<PlayerLog>(other)) log->Touch();
    } else if (other->CompareTag(kLavaTag)) {
        StandInLava();
    }
}

void PlayerLocalController::OnContactStay(const Contact& contact) {
    // Enter and stay each cost one health, so an enter followed by nine stays takes 10 unless the
    // player is invincible.
    if (Entity* other = contact.entity.Get(); other && other->CompareTag(kLavaTag)) StandInLava();
}

void PlayerLocalController::OnContactExit(const Contact& contact) {
    Entity* other = contact.entity.Get();
    // If the player still touches another piece of lava, its next stay callback shows the smoke
    // again.
    if (other && other->CompareTag(kLavaTag) && playerActions) playerActions->HideSmokeEffect();
}

void PlayerLocalController::StandInLava() {
    // Raised on the hub instead of calling OnApplyDamage here, so other subscribers hear of lava
    // damage too. The smoke below appears even when invincibility blocks the hit.
    if (playerController) playerController->OnApplyDamage(1);
    if (playerActions) playerActions->ShowSmokeEffect();
}

void PlayerLocalController::MeetMate(Entity& mateEntity) {
    PlayerMate* mate = On<PlayerMate>(&mateEntity);
    // The mate decides: if MateFound answers false, it is neither set up nor told to follow.
    if (!mate || !mate->MateFound(transform())) return;
    mate->Setup(true);
    mate->FollowPlayer(transform());
}

// --- Lifecycle ------------------------------------------------------------------------------

void PlayerLocalController::OnDestroy() {
    // The hub, state machine and sound player hold handlers pointing to this object, so they are
    // released before it disappears. Any of the three may already be gone, and each step checks
    // for that.
    UnsubscribeHub();
    UnsubscribeStateMachine();
    if (PlayerSounds* sounds = soundPlayer()) {
        sounds->OnPlayRandomSound().Remove(this, &PlayerLocalController::OnPlayRandomSound);
    }
    OnShowDrinkButton.Reset();
    OnShowEatButton.Reset();
    OnUpdateHealth.Reset();
}

void PlayerLocalController::UnsubscribeHub() {
    PlayerController* hub = playerController.Get();
    if (!hub) return;
    // Init and InitMovement normally removed themselves when they ran; these two lines cover a
    // player destroyed before that. The list mirrors RegisterControllerEvents entry for entry.
    hub->OnInit.Remove(this, &PlayerLocalController::Init);
    hub->OnInitMovement.Remove(this, &PlayerLocalController::InitMovement);
    hub->OnAttack.Remove(this, &PlayerLocalController::OnAttack);
    hub->OnJump.Remove(this, &PlayerLocalController::OnJump);
    hub->OnSetFastRun.Remove(this, &PlayerLocalController::SetFastRun);
    hub->OnSetDrink.Remove(this, &PlayerLocalController::SetDrink);
    hub->OnEatStart.Remove(this, &PlayerLocalController::OnEatStart);
    hub->OnEatEnd.Remove(this, &PlayerLocalController::OnEatEnd);
    hub->OnDeath.Remove(this, &PlayerLocalController::OnDeath);
    hub->OnApplyMagic.Remove(this, &PlayerLocalController::OnApplyMagic);
    hub->OnApplyDamage.Remove(this, &PlayerLocalController::OnApplyDamage);
    hub->OnLookAt.Remove(this, &PlayerLocalController::OnLookAt);
    hub->OnStopLookAt.Remove(this, &PlayerLocalController::OnStopLookAt);
    hub->OnPort.Remove(this, &PlayerLocalController::OnPort);
    hub->OnPortComplete.Remove(this, &PlayerLocalController::OnPortComplete);
    hub->OnIncreaseHealth.Remove(this, &PlayerLocalController::OnIncreaseHealth);
    hub->OnUnlockWeapon.Remove(this, &PlayerLocalController::OnUnlockWeapon);
    hub->OnLaunchMushroom.Remove(this, &PlayerLocalController::OnLaunchMushroom);
    hub->OnStartHighFly.Remove(this, &PlayerLocalController::OnStartHighFly);
    hub->OnEndHighFly.Remove(this, &PlayerLocalController::OnEndHighFly);
    hub->OnDrinkStart.Remove(this, &PlayerLocalController::OnDrinkStart);
    hub->OnDrinkEnd.Remove(this, &PlayerLocalController::OnDrinkEnd);
}

void PlayerLocalController::UnsubscribeStateMachine() {
    PlayerActions* actions = playerActions.Get();
    if (!actions) return;
    // Gathers the events that got lambdas in SubscribeStateMachine, grouped by signature because
    // one loop can hold only one event type. One left out would keep a lambda with a dangling
    // this.
    for (Event<void()>* event :
         {&actions->OnPlayJumpSound, &actions->OnPlayDeathSound, &actions->OnPlayAttackSound,
          &actions->OnPlayInvincibilitySound, &actions->OnPlayEatSound, &actions->OnStopEatSound,
          &actions->OnPlayDrinkSound, &actions->OnStopDrinkSound, &actions->OnPlaySwimSound,
          &actions->OnStopSwimSound, &actions->OnPlayRunSound, &actions->OnStopRunSound}) {
        event->RemoveOwner(this);
    }
    for (Event<void(bool)>* event : {&actions->OnWalkStep, &actions->OnRunStep,
                                     &actions->OnWalkBeforeStep, &actions->OnRunBeforeStep}) {
        event->RemoveOwner(this);
    }
    // Subscribed as a member function, so it can be removed by name instead of by owner.
    actions->OnApplyMagicDamage.Remove(this, &PlayerLocalController::OnApplyMagicDamage);
    actions->OnShowDrinkButton.Reset();
}

}  // namespace fp
