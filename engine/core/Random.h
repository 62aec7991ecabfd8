#pragma once
// The game's one seedable random generator (a 64-bit permuted congruential generator, so runs
// replay bit for bit on every platform). Integers come from [min, max), floats from [min, max].
#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class Random {
public:
    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

    // The process-wide generator; `--seed` seeds it.
    static Random& Shared();

    void Seed(std::uint64_t seed);

    // Uniform in [min, max); answers min when the range is empty (max <= min).
    int Range(int min, int max);
    // Uniform in [min, max] (both ends reachable); the bounds may come in either order.
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

    std::uint32_t NextUInt32();

    static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace fp
