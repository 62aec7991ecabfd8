#include "content/world/IslandTerrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Math.h"

namespace fp::content {
namespace {

// How far the lake's banks stand above its surface at the least.
constexpr float kBankHeight = 1.2f;
// The river's banks stand this far above its surface where they meet its edge.
constexpr float kRiverBankHeight = 0.5f;
constexpr float kRiverDepth = 3;
// The river keeps the lake's level this far from the lake's centre, in lake radii: past the
// corner of the lake's square surface along the river.
constexpr float kRiverLeavesLake = 1.3f;
constexpr float kRiverFall = 460;  // units from there to where it is at the sea's level

std::uint32_t Hash(std::int32_t x, std::int32_t z, std::uint64_t seed) {
    std::uint64_t h = seed * 0x9E3779B97F4A7C15ULL;
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) * 0xC2B2AE3D27D4EB4FULL;
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(z)) * 0x165667B19E3779F9ULL;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    return static_cast<std::uint32_t>(h);
}

float Lattice(std::int32_t x, std::int32_t z, std::uint64_t seed) {
    return static_cast<float>(Hash(x, z, seed) & 0xFFFFFF) / 16777215.0f * 2.0f - 1.0f;
}

float Smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise in [-1, 1] with smooth interpolation between lattice points.
float ValueNoise(float x, float z, std::uint64_t seed) {
    float fx = std::floor(x), fz = std::floor(z);
    auto ix = static_cast<std::int32_t>(fx), iz = static_cast<std::int32_t>(fz);
    float tx = Smooth(x - fx), tz = Smooth(z - fz);
    float a = Lattice(ix, iz, seed), b = Lattice(ix + 1, iz, seed);
    float c = Lattice(ix, iz + 1, seed), d = Lattice(ix + 1, iz + 1, seed);
    return math::Lerp(math::Lerp(a, b, tx), math::Lerp(c, d, tx), tz);
}

// 0 inside `inner`, 1 beyond `outer`, smooth between.
float Falloff(float distance, float inner, float outer) {
    return Smooth(math::Clamp01((distance - inner) / (outer - inner)));
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = math::Clamp01(Vector2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-6f));
    return Vector2::Distance(p, a + ab * t);
}

}  // namespace

IslandTerrain::IslandTerrain(const IslandLayout& layout, std::uint64_t seed)
    : layout_(layout), seed_(seed) {
    const int n = layout_.resolution;
    heights_.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    const float half = layout_.HalfSize();
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            float wx = -half + static_cast<float>(x) * layout_.cellSize;
            float wz = -half + static_cast<float>(z) * layout_.cellSize;
            heights_[static_cast<std::size_t>(z * n + x)] = Generate(wx, wz);
        }
    }
}

float IslandTerrain::Noise(float x, float z) const {
    float sum = 0, amplitude = 1, frequency = 1.0f / 180.0f, norm = 0;
    for (int octave = 0; octave < 5; ++octave) {
        sum += amplitude * ValueNoise(x * frequency, z * frequency, seed_ + static_cast<std::uint64_t>(octave));
        norm += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    return sum / norm;
}

float IslandTerrain::DistanceToRiver(Vector2 p) const {
    float best = 1e9f;
    for (std::size_t i = 1; i < layout_.riverPath.size(); ++i) {
        best = std::min(best, DistanceToSegment(p, layout_.riverPath[i - 1], layout_.riverPath[i]));
    }
    return best;
}

float IslandTerrain::RiverLevelAt(Vector2 p) const {
    const IslandLayout& L = layout_;
    const float fromLake = Vector2::Distance(p, L.lakeCentre) - L.lakeRadius * kRiverLeavesLake;
    return math::Lerp(L.lakeLevel, L.seaLevel, math::Clamp01(fromLake / kRiverFall));
}

float IslandTerrain::Generate(float x, float z) const {
    const IslandLayout& L = layout_;
    Vector2 p{x, z};
    const float half = L.HalfSize();

    // Rolling land that sinks into the sea towards the edge of the island.
    float edge = std::max(std::fabs(x), std::fabs(z)) / half;
    float land = 14 + 22 * Noise(x, z) + 10 * Noise(x * 2.3f + 500, z * 2.3f - 300);
    // The hills roll higher and closer together than the land around them.
    const float hills = 1 - Falloff(Vector2::Distance(p, L.hillsCentre), L.hillsRadius * 0.3f,
                                    L.hillsRadius * 1.5f);
    land += hills * (8 + 16 * Noise(x * 3.5f + 200, z * 3.5f - 100));
    float height = math::Lerp(land, L.seaLevel - 12, Falloff(edge, 0.72f, 0.97f));

    // The highland and the volcanic ridge rise above the rest.
    float highland = 1 - Falloff(Vector2::Distance(p, L.highlandCentre), 60, 260);
    height += highland * (30 + 12 * Noise(x * 3 + 90, z * 3));
    float ridge = 1 - Falloff(Vector2::Distance(p, L.lavaCentre), 40, 240);
    height += ridge * 34;

    // The valley is gentle and a little above the water.
    float valley = 1 - Falloff(Vector2::Distance(p, L.valleyCentre), L.valleyRadius * 0.5f, L.valleyRadius);
    height = math::Lerp(height, 9 + 2.5f * Noise(x * 4, z * 4), valley);

    // The lava field is a flat bowl on the ridge; the lava lies a little above its floor.
    float lava = 1 - Falloff(Vector2::Distance(p, L.lavaCentre), L.lavaRadius * 0.8f, L.lavaRadius * 1.3f);
    height = math::Lerp(height, L.lavaLevel - 0.6f, lava);

    // The lake basin and the river bed are carved below the water's surface.
    float lakeDistance = Vector2::Distance(p, L.lakeCentre);
    float lake = 1 - Falloff(lakeDistance, L.lakeRadius * 0.55f, L.lakeRadius);
    height = math::Lerp(height, L.lakeLevel - 5, lake);
    // Water cannot stand above the land around it: low land about the lake rises to a bank over
    // its surface, so the shore climbs out of the water well inside the lake's square surface,
    // whose edges would otherwise stand out of the ground as a step (the river cuts through).
    float bankRise = 1 - Falloff(lakeDistance, L.lakeRadius * 0.75f, L.lakeRadius);
    float bankFloor = math::Lerp(L.lakeLevel + kBankHeight, L.lakeLevel - 5, bankRise);
    float bankReach = 1 - Falloff(lakeDistance, L.lakeRadius * 1.7f, L.lakeRadius * 2.2f);
    height = math::Lerp(height, std::max(height, bankFloor), bankReach);
    if (lakeDistance > L.lakeRadius * 0.5f) {
        // A channel whose bed lies under the middle and whose sides climb out of the water just
        // inside the surface's edge, so a swimmer can land anywhere along it.
        const float d = DistanceToRiver(p), w = L.riverWidth, level = RiverLevelAt(p);
        // The bed stays above the sea's surface while the river does, or the sea, which lies
        // under the whole island, would show through the river as a second surface; it sinks
        // under the sea just before the river's surface ends at its mouth.
        const float depth =
            math::Clamp(level - L.seaLevel - 0.25f, kRiverMouthDepth + 0.1f, kRiverDepth);
        const float channel =
            math::Lerp(level - depth, level + kRiverBankHeight, Falloff(d, w * 0.3f, w * 0.6f));
        const float carve = 1 - Falloff(d, w * 0.6f, w * 2.2f);
        height = math::Lerp(height, std::min(height, channel), carve);
        // Low land beside it rises to a bank, but not inside the lake nor where the river has
        // come down to the sea, whose surface carries on over low land.
        const float outsideLake = Falloff(lakeDistance, L.lakeRadius, L.lakeRadius * 1.15f);
        const float aboveSea = math::Clamp01((level - L.seaLevel - 0.5f) / 1.0f);
        const float bank = (1 - Falloff(d, w * 1.2f, w * 2.0f)) * outsideLake * aboveSea;
        height = math::Lerp(height, std::max(height, channel), bank);
    }
    return height;
}

float IslandTerrain::HeightAt(float x, float z) const {
    const int n = layout_.resolution;
    const float half = layout_.HalfSize();
    float gx = math::Clamp((x + half) / layout_.cellSize, 0.0f, static_cast<float>(n - 1));
    float gz = math::Clamp((z + half) / layout_.cellSize, 0.0f, static_cast<float>(n - 1));
    int x0 = std::min(static_cast<int>(gx), n - 2), z0 = std::min(static_cast<int>(gz), n - 2);
    float tx = gx - static_cast<float>(x0), tz = gz - static_cast<float>(z0);
    auto at = [&](int xi, int zi) { return heights_[static_cast<std::size_t>(zi * n + xi)]; };
    // The same diagonal split as the collision shape: (x+1, z) - (x, z+1).
    if (tx + tz <= 1) {
        return at(x0, z0) + (at(x0 + 1, z0) - at(x0, z0)) * tx + (at(x0, z0 + 1) - at(x0, z0)) * tz;
    }
    return at(x0 + 1, z0 + 1) + (at(x0, z0 + 1) - at(x0 + 1, z0 + 1)) * (1 - tx) +
           (at(x0 + 1, z0) - at(x0 + 1, z0 + 1)) * (1 - tz);
}

bool IslandTerrain::IsUnderWater(float x, float z) const {
    float ground = HeightAt(x, z);
    if (ground < layout_.seaLevel) return true;
    Vector2 p{x, z};
    bool nearLake = Vector2::Distance(p, layout_.lakeCentre) < layout_.lakeRadius * 1.1f;
    if (nearLake && ground < layout_.lakeLevel) return true;
    return DistanceToRiver(p) < layout_.riverWidth && ground < RiverLevelAt(p);
}

}  // namespace fp::content
