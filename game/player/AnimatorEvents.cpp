/*
 * Connects clip event names to receiver methods, each of which raises its own Event, except
 * PlayAudio, which accepts its event and does nothing. The strings must match the names in the
 * clips, so rename them together.
 */
#include "game/player/AnimatorEvents.h"

namespace fp {

AnimatorEvents::AnimatorEvents() {
    // Registered at construction so a clip event can never arrive before the receivers exist.
    SetMessageHandler("Throw", [this] { Throw(); });
    SetMessageHandler("AttackComplete", [this] { AttackComplete(); });
    SetMessageHandler("DeathComplete", [this] { DeathComplete(); });
    SetMessageHandler("JumpComplete", [this] { JumpComplete(); });
    SetMessageHandler("EatComplete", [this] { EatComplete(); });
    SetMessageHandler("Walk", [this] { Walk(); });
    SetMessageHandler("Run", [this] { Run(); });
    SetMessageHandler("WalkBefore", [this] { WalkBefore(); });
    SetMessageHandler("RunBefore", [this] { RunBefore(); });
    SetMessageHandler("PlayAudio", [this] { PlayAudio(); });
}

// Empties all nine lists so that no subscriber is called after destruction; a new Event needs its
// line here too.
void AnimatorEvents::OnDestroy() {
    OnThrow.Clear();
    OnAttackComplete.Clear();
    OnDeathComplete.Clear();
    OnJumpComplete.Clear();
    OnEatComplete.Clear();
    OnWalkStep.Clear();
    OnRunStep.Clear();
    OnWalkBeforeStep.Clear();
    OnRunBeforeStep.Clear();
}

}  // namespace fp
