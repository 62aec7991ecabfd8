#pragma once
// One surface program per variant: the surface kind, the shadow filter, cutout or not, the fog
// mode, whether point lights shine and whether terrain reaches its high texture. The rasterizer runs every branch of a program for every
// fragment, so each variant carries only its own code. A variant is compiled the first time it
// is asked for and kept.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/gl/ShaderProgram.h"

namespace fp::gl {

enum class ShadowFilter { kNone = 0, kHard = 1, kSoft = 2 };
enum class SurfaceFog { kOff = 0, kLinear = 1, kExponential = 2, kExponentialSquared = 3 };

struct SurfaceVariant {
    ShaderKind kind = ShaderKind::kLit;
    ShadowFilter shadows = ShadowFilter::kNone;
    bool cutout = false;
    SurfaceFog fog = SurfaceFog::kOff;
    bool pointLights = false;
    // Terrain wholly below where its high texture starts need not sample it.
    bool highTexture = true;
};

class SurfacePrograms {
public:
    // Null when the variant does not build (the reason is in the log). Unlit kinds ignore
    // shadows and point lights; all but terrain ignore the high texture.
    ShaderProgram* For(const SurfaceVariant& variant);
    // The defines a variant's sources start with, after the version line.
    static std::string Defines(const SurfaceVariant& variant);
    int compiled() const { return static_cast<int>(programs_.size()); }

private:
    static SurfaceVariant Normalized(SurfaceVariant variant);
    static int Key(const SurfaceVariant& variant);

    std::map<int, std::unique_ptr<ShaderProgram>> programs_;  // failed builds stay as invalid
};

}  // namespace fp::gl
