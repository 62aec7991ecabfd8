#pragma once
// A tween of one value reached through a getter and a setter: from the value it finds when it
// starts (after its delay) to a target value, along the ease.
#include <functional>
#include <utility>

#include "engine/tween/Timeline.h"

namespace fp::detail {

template <typename T>
class ValueTween final : public Timeline {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Unclamped interpolation: back and elastic eases overshoot.
    using Mix = T (*)(T from, T to, float t);

    ValueTween(Getter getter, Setter setter, T to, float duration, Mix mix)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          to_(to),
          duration_(duration > 0 ? duration : 0),
          mix_(mix) {}

    double LoopDuration() const override { return duration_; }

    bool MakeFrom() override {
        if (started() || !getter_ || !setter_) return false;
        end_ = getter_();
        start_ = relative ? end_ + to_ : to_;
        fromSet_ = true;
        setter_(start_);
        return true;
    }

protected:
    void OnStartup() override {
        if (fromSet_ || !getter_) return;
        start_ = getter_();
        end_ = relative ? start_ + to_ : to_;
    }
    void Render(double /*from*/, double to, bool /*freshLoop*/) override { Apply(to); }
    void RenderSilently(double time) override { Apply(time); }

private:
    void Apply(double time) {
        if (!setter_) return;
        // The ends are set exactly, not through the ease's arithmetic.
        if (time >= duration_) {
            setter_(end_);
        } else if (time <= 0) {
            setter_(start_);
        } else {
            setter_(mix_(start_, end_, Evaluate(ease, static_cast<float>(time / duration_))));
        }
    }

    Getter getter_;
    Setter setter_;
    T to_;
    double duration_;
    Mix mix_;
    T start_{};
    T end_{};
    bool fromSet_ = false;
};

}  // namespace fp::detail
