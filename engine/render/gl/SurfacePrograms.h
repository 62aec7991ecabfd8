#pragma once
// The surface program of every variant (kind, shadow filter, cutout or not), each compiled once
// when the renderer starts, so no fragment pays for branches of a variant it is not.
#include <array>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/gl/SceneShaders.h"
#include "engine/render/gl/ShaderProgram.h"

namespace fp::gl {

enum class ShadowFilter { kNone = 0, kHard = 1, kSoft = 2 };

class SurfacePrograms {
public:
    SurfacePrograms();

    // The program drawing `kind`; unlit kinds never take shadows. Null when it failed to build.
    ShaderProgram* For(ShaderKind kind, ShadowFilter shadows, bool cutout);
    // The preamble a variant's sources start with, for tests and logs.
    static std::string Defines(int kind, int shadows, bool cutout);

private:
    static int Index(int kind, int shadows, bool cutout) {
        return (kind * shaders::kShadowVariants + shadows) * 2 + (cutout ? 1 : 0);
    }

    std::array<ShaderProgram, shaders::kSurfaceKinds * shaders::kShadowVariants * 2> programs_;
};

}  // namespace fp::gl
