#include "game/ui/menus/UpgradePrice.h"

namespace fp {

int UpgradePrice::StepsBelow(float value) {
    int steps = 0;
    // NaN compares false and stops at once; a huge value stops at the cap.
    for (float term = 0; steps < kSteps && term < value; term += 0.1f) ++steps;
    return steps;
}

std::int64_t UpgradePrice::Next(int startPrice, float value) {
    return static_cast<std::int64_t>(startPrice) * (std::int64_t{1} << StepsBelow(value));
}

}  // namespace fp
