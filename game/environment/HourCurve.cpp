/*
 * Sorts the keys once at construction, so that Evaluate can find the segment around an hour by
 * binary search and blend its two ends.
 */
#include "game/environment/HourCurve.h"

#include <algorithm>

namespace fp {

HourCurve::HourCurve() : HourCurve({{0, 0, 0, 0}, {12, 1, 0, 0}, {24, 0, 0, 0}}) {}

HourCurve::HourCurve(std::vector<HourKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const HourKey& a, const HourKey& b) { return a.hour < b.hour; });
}

float HourCurve::Evaluate(float hour) const {
    if (keys_.empty()) return 0;
    if (hour <= keys_.front().hour) return keys_.front().value;
    if (hour >= keys_.back().hour) return keys_.back().value;
    // The checks above leave the hour strictly between the outer keys, so next is neither begin
    // nor end and next - 1 exists.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), hour,
                                 [](float h, const HourKey& k) { return h < k.hour; });
    const HourKey& b = *next;
    const HourKey& a = *(next - 1);
    const float span = b.hour - a.hour;
    if (span <= 0) return b.value;
    const float t = (hour - a.hour) / span;
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are per hour, so span scales them to the segment. On the default curve hour 6 gives
    // t = 0.5 and a value of 0.5.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
           (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

}  // namespace fp
