#pragma once
// Keeps its entity with what the player looks at: over the player's animal when there is one
// (and `preferPlayer`), over the main camera otherwise, `ahead` units further along the
// camera's level heading and raised by `height`. Rain and snow fall round the view, the player's
// light goes with the animal, lightning strikes where it can be seen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {
class Transform;
}

namespace fp::content {

class FollowView : public Component {
public:
    bool preferPlayer = false;
    float height = 0;  // world units above the followed point
    float ahead = 0;   // world units along the camera's level heading

protected:
    void OnStart() override { Follow(); }
    void OnLateFrame() override { Follow(); }

private:
    void Follow();

    static constexpr int kFramesBetweenLooks = 20;
    Ref<Transform> player_;
    int framesToLook_ = 0;
};

}  // namespace fp::content
