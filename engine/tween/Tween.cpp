/*
 * Implements the chainable calls of the Tween and Sequence handles by passing each one to the
 * shared timeline behind the handle. Every call returns the handle itself and does nothing when
 * the handle is empty. Sequence calls go through sequence(), which recovers the concrete type from
 * the base pointer.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceTimeline.h"

namespace fp {

Tween& Tween::SetEase(Ease ease) {
    if (timeline_) timeline_->ease = ease;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (timeline_) timeline_->relative = relative;
    return *this;
}

Tween& Tween::From() {
    // MakeFrom works with the settings made so far, so SetRelative has to come before From in a
    // chain.
    if (timeline_ && !timeline_->MakeFrom()) Log::Warning("Tween: From() once started is ignored");
    return *this;
}

Sequence::Sequence(std::shared_ptr<detail::SequenceTimeline> timeline)
    : TweenControls(std::move(timeline)) {}

detail::SequenceTimeline* Sequence::sequence() const {
    // The cast holds because the only constructor that fills the handle takes a SequenceTimeline;
    // a null pointer stays null.
    return static_cast<detail::SequenceTimeline*>(timeline_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    // The bool answer is dropped: a refused tween leaves only a warning in the log, and the chain
    // carries on without it.
    if (sequence()) sequence()->Append(tween.timeline());
    return *this;
}
Sequence& Sequence::Append(const Sequence& other) {
    if (sequence()) sequence()->Append(other.timeline());
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (sequence()) sequence()->Join(tween.timeline());
    return *this;
}
Sequence& Sequence::Join(const Sequence& other) {
    if (sequence()) sequence()->Join(other.timeline());
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (sequence()) sequence()->Insert(atSeconds, tween.timeline());
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Sequence& other) {
    if (sequence()) sequence()->Insert(atSeconds, other.timeline());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (sequence()) sequence()->AppendInterval(seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (sequence()) sequence()->AppendCallback(std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (sequence()) sequence()->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace fp
