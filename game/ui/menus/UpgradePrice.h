#pragma once
// The price ladder of an upgrade: each step doubles the price, and a value stands for as many
// steps as terms of 0, 0.1, 0.2 ... (summed in single precision, as the store adds them) lie
// below it. Prices are 64-bit and the step count is capped, whatever value comes in.
#include <cstdint>

namespace fp {

class UpgradePrice {
public:
    static constexpr int kSteps = 10;

    static int StepsBelow(float value);
    static std::int64_t Next(int startPrice, float value);
};

}  // namespace fp
