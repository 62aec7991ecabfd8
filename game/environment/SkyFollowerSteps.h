#pragma once
// The bodies of the SkyFollower templates: included only by the adapter files that
// instantiate them for their channel.
#include "engine/core/Scene.h"
#include "engine/sky/SkyClock.h"
#include "game/environment/SkyFollower.h"

namespace fp {

template <typename Channel>
bool SkyFade<Channel>::Holds() const {
    return ConditionHolds(sky_.Get(), condition_, weatherType());
}

template <typename Channel>
void SkyFade<Channel>::OnStart() {
    sky_ = SkyClock::Main(scene());
    Ref<Target>& driven = target();
    driven = GetComponent<Target>();
    lerpTime = 0;
    if (!sky_ || !driven) return;
    full() = Channel::Get(*driven);
    if constexpr (Channel::kSwitches) {
        Channel::Switch(*driven, Holds());
    } else {
        Channel::Set(*driven, Holds() ? full() : 0);
    }
}

template <typename Channel>
void SkyFade<Channel>::OnFrame() {
    Ref<Target>& driven = target();
    if (!sky_ || !driven) return;
    lerpTime = StepFade(lerpTime, scene().time().deltaTime(), fadeTime, Holds());
    const float value = full() * lerpTime;
    Channel::Set(*driven, value);
    if constexpr (Channel::kSwitches) {
        const bool on = value > 0;
        if (on != driven->enabled()) Channel::Switch(*driven, on);
    }
}

template <typename Channel>
void SkyByHour<Channel>::OnStart() {
    sky_ = SkyClock::Main(scene());
    target() = GetComponent<Target>();
}

template <typename Channel>
void SkyByHour<Channel>::OnFrame() {
    Ref<Target>& driven = target();
    if (!sky_ || !driven) return;
    const float value = curve().Evaluate(HourOf(sky_.Get()));
    Channel::Set(*driven, value);
    if constexpr (Channel::kSwitches) {
        const bool on = value > 0;
        // The first tick switches either way: a sound source enabled but not started would
        // stay silent.
        if (!switched_ || on != driven->enabled()) Channel::Switch(*driven, on);
        switched_ = true;
    }
}

}  // namespace fp
