/*
 * Starts the figure's idle animation and switches its animator off on Stop.
 */
#include "game/companions/Rider.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace fp {

void Rider::OnStart() {
    myAnimator = Ref<Animator>(GetComponent<Animator>());
    if (myAnimator) myAnimator->SetTrigger("Idle");
}

void Rider::Stop() {
    // Stop may come before OnStart has cached the animator.
    if (!myAnimator) myAnimator = Ref<Animator>(GetComponent<Animator>());
    if (myAnimator) myAnimator->SetEnabled(false);
}

}  // namespace fp
