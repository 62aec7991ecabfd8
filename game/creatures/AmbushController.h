#pragma once
// Schedules ambushes around the player. For now it only records the request; ambushes and
// bosses come with their own work.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace fp {

class AmbushController : public Component {
public:
    void ScheduleAmbush(Transform& player) {
        this->player = Ref<Transform>(player);
        ++scheduleCount;
    }
    Ref<Transform> player;
    int scheduleCount = 0;
};

}  // namespace fp
