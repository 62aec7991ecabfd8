/*
 * Handles interface elements and entities that show for a while or sway. Delayed calls do the
 * timing, so each path that starts or stops one cancels what is pending first or on disable, and
 * the sway runs as a looping tween tied to the transform.
 */
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/environment/BackAndForth.h"
#include "game/environment/DisableEntity.h"
#include "game/environment/MoveLeftRight.h"

namespace fp {

void BackAndForth::Activate() {
    SetEnabled(true);
    entity().SetActive(true);
    // Activating again while shown restarts the full kShowSeconds instead of letting the earlier
    // timer hide it.
    CancelInvoke("Deactivate");
    Invoke("Deactivate", kShowSeconds, &BackAndForth::Deactivate);
}

void BackAndForth::Deactivate() {
    // When called early, this drops the timer that could otherwise cut a later showing short.
    CancelInvoke("Deactivate");
    SetEnabled(false);
    entity().SetActive(false);
}

void MoveLeftRight::OnEnable() {
    if (auto* rect = GetComponent<RectTransform>()) {
        startingPos = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
    } else {
        startingPos = transform().localPosition();
    }
    Invoke("Animate", 0.5f, &MoveLeftRight::Animate);
}

void MoveLeftRight::Animate() {
    // Clears a sway already running, so that calling this twice does not leave two tweens moving
    // the same element.
    Tweens::Kill(transform());
    Sequence sway = NewSequence(transform());
    if (auto* rect = GetComponent<RectTransform>()) {
        const float x = rect->anchoredPosition.x;
        auto get = [rect] { return rect->anchoredPosition.x; };
        auto set = [rect](float v) { rect->anchoredPosition.x = v; };
        // Both targets are fixed from the x read here, so loops do not drift: from x = 100 with
        // the defaults it goes to 90 and back to 100, one second in all.
        sway.Append(TweenFloat(transform(), get, set, x - xPosDecVal, animTime).SetEase(ease))
            .Append(TweenFloat(transform(), get, set, x, animTime).SetEase(ease));
    } else {
        const float x = transform().localPosition().x;
        sway.Append(TweenLocalMoveX(transform(), x - xPosDecVal, animTime).SetEase(ease))
            .Append(TweenLocalMoveX(transform(), x, animTime).SetEase(ease));
    }
    sway.SetLoops(-1);
}

void MoveLeftRight::OnDisable() {
    // A start still pending would stack a second sway on the next enable and the element would
    // creep off its place.
    CancelInvoke("Animate");
    // The tween must stop before the position is restored, or it could move the element away
    // again.
    Tweens::Kill(transform());
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->anchoredPosition = {startingPos.x, startingPos.y};
    } else {
        transform().SetLocalPosition(startingPos);
    }
}

void DisableEntity::OnEnable() {
    // Enabling again starts the whole delay over.
    CancelInvoke("DisableSelf");
    Invoke("DisableSelf", disableDelay, &DisableEntity::DisableSelf);
}

void DisableEntity::DisableSelf() { entity().SetActive(false); }

void DisableEntity::OnDisable() { CancelInvoke(); }

void DisableEntity::OnDestroy() { CancelInvoke(); }

}  // namespace fp
