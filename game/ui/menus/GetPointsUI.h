#pragma once
// The points page. For now only the rewarded-video amount other parts read; the page itself
// comes with the points and rewards work.
#include "engine/core/Component.h"

namespace fp {

class GetPointsUI : public Component {
public:
    int rewardedVideoAmount = 100;  // points for one watched video
};

}  // namespace fp
