#pragma once
// A creature's coordinator: carries out its public face's events on the behaviour, plays the
// behaviour's sound cues, and turns the player's trigger volumes touching the creature's body
// into behaviour commands. Volumes are told apart by their tags; only contacts on the body
// collider count, so other volumes of the creature (and of the player) reach only the
// components meant for them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Collider;
class EnemyActions;
class EnemyController;
class EnemySoundPlayer;

class EnemyLocalController : public Component {
public:
    // Callable again without effect; public so that a spawner attaching the coordinator to an
    // inactive entity (no creation hook yet) can wire it at once.
    void RegisterDelegateEvents();

    EnemyActions* enemyActions() const { return enemyActions_.Get(); }
    bool canBeRemovedFromDistance() const { return canBeRemovedFromDistance_; }
    bool areEventsRegistered() const { return areEventsRegistered_; }

    static constexpr const char* kEnemyProvokeTriggerTag = "EnemyProvokeTrigger";
    static constexpr const char* kEnemyAttackTriggerTag = "EnemyAttackTrigger";
    static constexpr const char* kEnemyRemoveTriggerTag = "EnemyRemoveTrigger";

    void OnTriggerEnter(Collider& own, Collider& other) override;
    void OnTriggerStay(Collider& own, Collider& other) override;
    void OnTriggerExit(Collider& own, Collider& other) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Handlers of the public face's events.
    void OnInit(bool isPlacedDirectly, bool canBeRemovedFromDistance, float sfxVolume);
    bool CheckIfFree();
    void OnApplyDamage(int damage);
    void OnEaten();
    void OnRunAway();
    // Handlers of the behaviour's sound cues.
    void OnPlayAttackBeginSound();
    void OnPlayAttackSound();
    void OnPlayDeathSound();

    bool IsBody(const Collider& own);
    void SetupForProvoking(Collider& provokeVolume);
    void OnBecomeSafe();
    EnemySoundPlayer* SoundPlayer();

    Ref<EnemyActions> enemyActions_;
    Ref<EnemyController> enemyController_;
    Ref<EnemySoundPlayer> soundPlayer_;
    Ref<Collider> body_;  // the root's box collider, found on the first callback
    bool canBeRemovedFromDistance_ = false;
    bool areEventsRegistered_ = false;
};

}  // namespace fp
