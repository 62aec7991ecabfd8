/*
 * Turns a surface variant into a compiled program, cached by an integer key. For first normalizes
 * the variant, so requests that differ only in ignored settings share one entry, then compiles
 * shared sources behind the variant's defines on a miss.
 */
#include "engine/render/gl/SurfacePrograms.h"

#include "engine/render/gl/SceneShaders.h"

namespace fp::gl {
namespace {

int SurfaceKind(ShaderKind shader) {
    switch (shader) {
        case ShaderKind::kLit: return shaders::kSurfaceLit;
        case ShaderKind::kWater: return shaders::kSurfaceWater;
        case ShaderKind::kTerrain: return shaders::kSurfaceTerrain;
        default: return shaders::kSurfaceUnlit;
    }
}

}  // namespace

// Idempotent, so Defines may normalize again what For already has. Key doesn't normalize, so its
// caller must.
SurfaceVariant SurfacePrograms::Normalized(SurfaceVariant variant) {
    if (SurfaceKind(variant.kind) == shaders::kSurfaceUnlit) {
        variant.kind = ShaderKind::kUnlit;
        variant.shadows = ShadowFilter::kNone;
        variant.pointLights = false;
    }
    if (variant.kind != ShaderKind::kTerrain) variant.highTexture = false;
    return variant;
}

// Mixed-radix number: each multiplier is the count of values of the field added next. With surface
// kind S, hard shadows, cutout, linear fog, point lights and no high texture it gives 96S + 54. A
// new filter or fog mode needs a larger multiplier, or keys collide.
int SurfacePrograms::Key(const SurfaceVariant& v) {
    return ((((SurfaceKind(v.kind) * 3 + static_cast<int>(v.shadows)) * 2 + (v.cutout ? 1 : 0)) * 4 +
             static_cast<int>(v.fog)) * 2 + (v.pointLights ? 1 : 0)) * 2 + (v.highTexture ? 1 : 0);
}

std::string SurfacePrograms::Defines(const SurfaceVariant& variant) {
    const SurfaceVariant v = Normalized(variant);
    return "#define KIND " + std::to_string(SurfaceKind(v.kind)) + "\n#define SHADOW " +
           std::to_string(static_cast<int>(v.shadows)) + "\n#define CUTOUT " +
           (v.cutout ? "1" : "0") + "\n#define FOG " + std::to_string(static_cast<int>(v.fog)) +
           "\n#define POINT_LIGHTS " + (v.pointLights ? "1" : "0") + "\n#define HIGH_TEXTURE " +
           (v.highTexture ? "1" : "0") + "\n";
}

ShaderProgram* SurfacePrograms::For(const SurfaceVariant& variant) {
    const SurfaceVariant v = Normalized(variant);
    std::unique_ptr<ShaderProgram>& program = programs_[Key(v)];
    if (!program) {
        program = std::make_unique<ShaderProgram>();
        const std::string head = std::string("#version 300 es\n") + Defines(v);
        program->Build("surface " + std::to_string(Key(v)), head + shaders::kSurfaceVertex,
                       head + shaders::kSurfaceFragment);
    }
    // A failed build stays in the map, so later requests get null without compiling again.
    return program->valid() ? program.get() : nullptr;
}

}  // namespace fp::gl
