#include "engine/render/gl/SurfacePrograms.h"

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

std::string SurfacePrograms::Defines(int kind, int shadows, bool cutout) {
    return "#version 300 es\n#define KIND " + std::to_string(kind) + "\n#define SHADOW " +
           std::to_string(shadows) + "\n#define CUTOUT " + (cutout ? "1" : "0") + "\n";
}

SurfacePrograms::SurfacePrograms() {
    for (int kind = 0; kind < shaders::kSurfaceKinds; ++kind) {
        const int shadowVariants = kind == shaders::kSurfaceUnlit ? 1 : shaders::kShadowVariants;
        for (int shadows = 0; shadows < shadowVariants; ++shadows) {
            for (bool cutout : {false, true}) {
                const std::string defines = Defines(kind, shadows, cutout);
                programs_[static_cast<std::size_t>(Index(kind, shadows, cutout))].Build(
                    "surface " + std::to_string(kind) + "/" + std::to_string(shadows) +
                        (cutout ? " cutout" : ""),
                    defines + shaders::kSurfaceVertex, defines + shaders::kSurfaceFragment);
            }
        }
    }
}

ShaderProgram* SurfacePrograms::For(ShaderKind shader, ShadowFilter shadows, bool cutout) {
    const int kind = SurfaceKind(shader);
    const int filter = kind == shaders::kSurfaceUnlit ? 0 : static_cast<int>(shadows);
    ShaderProgram& program = programs_[static_cast<std::size_t>(Index(kind, filter, cutout))];
    return program.valid() ? &program : nullptr;
}

}  // namespace fp::gl
