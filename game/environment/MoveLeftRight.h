#pragma once
// An interface element that sways left and back while enabled, to draw the eye (a "new" badge,
// the play button's hint).
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace fp {

class MoveLeftRight : public Component {
public:
    float xPosDecVal = 10;  // how far left it moves
    float animTime = 0.5f;  // seconds each way
    Ease ease = Ease::kInOutSine;

    // Starts the endless sway from where the element stands now.
    void Animate();

    Vector3 startingPos;  // the anchored position restored when disabled

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fp
