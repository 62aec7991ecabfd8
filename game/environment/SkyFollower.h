#pragma once
// The workings every sky-following adapter shares, whatever component it drives. A Channel
// names that component (Target), reads and writes the driven value, and says whether the
// component is switched with it (kSwitches, then Switch(target, on)). The adapters keep the
// component and its full value under names of their own and hand them over through target()
// and full(). Instantiated once per channel, in that channel's adapter file.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sky/SkyParameters.h"
#include "game/environment/HourCurve.h"
#include "game/environment/SkyConditions.h"

namespace fp {

class SkyClock;

// At start the full value is the component's own; then the value fades from 0 to it over
// fadeTime seconds while the condition holds and back to 0 when it stops. A switched
// component is on exactly while the value is above 0.
template <typename Channel>
class SkyFade : public Component {
public:
    using Target = typename Channel::Target;

    float fadeTime = 1;  // seconds from nothing to the full value
    float lerpTime = 0;  // share of the full value showing now, [0, 1]

protected:
    explicit SkyFade(SkyCondition condition) : condition_(condition) {}
    virtual WeatherType weatherType() const { return WeatherType::kClear; }
    virtual Ref<Target>& target() = 0;
    virtual float& full() = 0;
    void OnStart() override;
    void OnFrame() override;

private:
    bool Holds() const;

    SkyCondition condition_;
    Ref<SkyClock> sky_;
};

// The value read off a curve over the clock's hours, every frame.
template <typename Channel>
class SkyByHour : public Component {
public:
    using Target = typename Channel::Target;

protected:
    virtual Ref<Target>& target() = 0;
    virtual const HourCurve& curve() const = 0;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SkyClock> sky_;
    bool switched_ = false;
};

}  // namespace fp
