#pragma once
// A value over the 24 hours of the sky clock: keys joined by cubic Hermite segments, held flat
// before the first key and after the last. The default rises from 0 at midnight to 1 at noon
// and falls back to 0 at the next midnight, with flat tangents (an S-shaped swell).
#include <vector>

namespace fp {

struct HourKey {
    float hour = 0;
    float value = 0;
    float inTangent = 0;   // value per hour, arriving
    float outTangent = 0;  // value per hour, leaving
};

class HourCurve {
public:
    HourCurve();
    // Keys are kept in hour order.
    explicit HourCurve(std::vector<HourKey> keys);

    float Evaluate(float hour) const;
    const std::vector<HourKey>& keys() const { return keys_; }

private:
    std::vector<HourKey> keys_;
};

}  // namespace fp
