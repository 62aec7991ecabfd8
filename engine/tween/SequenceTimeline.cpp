/*
 * Keeps nested timelines and callbacks in one list sorted by start time and plays them as a single
 * loop of end_ seconds. Timelines enter through Insert and callbacks through InsertCallback, which
 * clamp the time, stretch end_ and leave the ordering to Place. Render walks the list forwards,
 * while backward passes and rewinds go through RenderSilently, which moves values but fires
 * nothing. A nested timeline found killed during either one ends the whole sequence.
 */
#include "engine/tween/SequenceTimeline.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace fp::detail {

bool SequenceTimeline::CanChange(const char* what) const {
    if (!started() && !finished()) return true;
    Log::Warning("Sequence: cannot ", what, " once the sequence has started or finished");
    return false;
}

void SequenceTimeline::Place(Entry entry) {
    // upper_bound lands after entries of equal time, so those keep the order they were placed in.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                               [](double time, const Entry& e) { return time < e.at; });
    entries_.insert(at, std::move(entry));
}

bool SequenceTimeline::Append(std::shared_ptr<Timeline> timeline) {
    return Insert(end_, std::move(timeline));
}

bool SequenceTimeline::Join(std::shared_ptr<Timeline> timeline) {
    return Insert(lastStart_, std::move(timeline));
}

bool SequenceTimeline::Insert(double at, std::shared_ptr<Timeline> timeline) {
    if (!CanChange("add a tween")) return false;
    // Contains(this) also catches the sequence itself; a cycle would make the recursive queries
    // endless and keep the shared pointers alive forever.
    if (!timeline || timeline->started() || timeline->finished() || timeline->nested() ||
        timeline->Contains(this)) {
        Log::Warning("Sequence: only a fresh tween that is in no other sequence can be added");
        return false;
    }
    if (timeline->loops < 0) {
        // An endless tween would never let the sequence move past it.
        Log::Warning("Sequence: a nested tween cannot loop without end; it plays once");
        timeline->loops = 1;
    }
    at = std::max(0.0, at);
    timeline->SetNested();
    lastStart_ = at;
    // The span is measured once, here, so delay and loops must be set before adding. With end_ at
    // 1, appending a span of 0.5 gives lastStart_ 1 and end_ 1.5.
    end_ = std::max(end_, at + timeline->Span());
    Place({at, std::move(timeline), {}});
    return true;
}

bool SequenceTimeline::AppendInterval(double seconds) {
    if (!CanChange("add an interval")) return false;
    // The interval counts as the last thing placed: a Join after it starts where the interval
    // starts, an Append where it ends.
    lastStart_ = end_;
    end_ += std::max(0.0, seconds);
    return true;
}

bool SequenceTimeline::AppendCallback(std::function<void()> callback) {
    return InsertCallback(end_, std::move(callback));
}

bool SequenceTimeline::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("add a callback")) return false;
    at = std::max(0.0, at);
    // lastStart_ stays as it is, so a Join after a callback still pairs with the tween or interval
    // before it.
    end_ = std::max(end_, at);
    Place({at, nullptr, std::move(callback)});
    return true;
}

bool SequenceTimeline::Animates(const void* key) const {
    if (Timeline::Animates(key)) return true;
    return std::any_of(entries_.begin(), entries_.end(), [key](const Entry& e) {
        return e.timeline && e.timeline->Animates(key);
    });
}

bool SequenceTimeline::Contains(const Timeline* other) const {
    if (other == this) return true;
    return std::any_of(entries_.begin(), entries_.end(), [other](const Entry& e) {
        return e.timeline && e.timeline->Contains(other);
    });
}

void SequenceTimeline::Render(double from, double to, bool freshLoop) {
    if (to < from) {
        RenderSilently(to);
        return;
    }
    // The rewind also clears the nested timelines' complete flags; otherwise the walk below would
    // skip them as done on every later loop.
    if (freshLoop && started()) {
        // A new loop: put everything played before back to its start.
        RenderSilently(0);
        if (finished()) return;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.at > to + kTolerance) break;
        if (entry.callback) {
            // The start of an update is excluded except on a fresh loop. A callback at 0.5 fires
            // in the update 0.2 to 0.5, not again in 0.5 to 0.8, yet one at 0 still fires.
            const bool due = freshLoop ? entry.at >= from - kTolerance : entry.at > from + kTolerance;
            if (due && !Fire(entry.callback)) return;
            continue;
        }
        Timeline& nested = *entry.timeline;
        if (nested.complete()) continue;
        const double local = to - entry.at;
        if (local >= nested.Span() - kTolerance) {
            nested.Finish();
        } else if (local >= nested.LocalTime()) {
            // The nested timeline's own clock says how far it has come, so only the difference is
            // played.
            nested.Advance(local - nested.LocalTime());
        }
        if (finished()) return;
        if (nested.killed()) {
            // What it animates is gone: the whole sequence stops, like a tween of a lost target.
            LoseTarget();
            return;
        }
    }
}

void SequenceTimeline::RenderSilently(double time) {
    // Later entries rewind first so that, where several animate one value, the earliest wins.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (entry.timeline && entry.at > time) entry.timeline->SeekSilently(0);
    }
    // Reached entries are set last and in time order, so they override the start values written
    // above and the latest one reached wins.
    for (Entry& entry : entries_) {
        if (entry.timeline && entry.at <= time) entry.timeline->SeekSilently(time - entry.at);
    }
    for (const Entry& entry : entries_) {
        if (entry.timeline && entry.timeline->killed()) {
            LoseTarget();
            return;
        }
    }
}

}  // namespace fp::detail
