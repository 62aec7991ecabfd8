#pragma once
// A timeline of nested tweens, sequences and callbacks placed at times within one loop. The
// sequence alone drives what it holds. Played forwards, everything reached fires in time order
// (values before callbacks of the same moment); a yoyo's backward pass only moves values back; a
// restarting loop rewinds everything silently and plays it again, callbacks included.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace fp::detail {

class SequenceTimeline final : public Timeline {
public:
    // Each answers false, with a warning in the log, when the sequence has already started or
    // the timeline cannot be nested (already started, finished, nested elsewhere, or holding
    // this sequence).
    bool Append(std::shared_ptr<Timeline> timeline);
    bool Join(std::shared_ptr<Timeline> timeline);  // starts with the previously placed one
    bool Insert(double at, std::shared_ptr<Timeline> timeline);
    bool AppendInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(double at, std::function<void()> callback);

    double LoopDuration() const override { return end_; }
    bool Animates(const void* key) const override;
    bool Contains(const Timeline* other) const override;

protected:
    void Render(double from, double to, bool freshLoop) override;
    void RenderSilently(double time) override;

private:
    struct Entry {
        double at;
        std::shared_ptr<Timeline> timeline;  // or else
        std::function<void()> callback;
    };
    bool CanChange(const char* what) const;
    void Place(Entry entry);

    std::vector<Entry> entries_;  // by time, in order of placing among equal times
    double end_ = 0;
    double lastStart_ = 0;
};

}  // namespace fp::detail
