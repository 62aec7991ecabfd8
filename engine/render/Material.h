#pragma once
// How a surface is drawn: a shader kind, a blend mode, a colour and a main texture with its
// offset and scale, plus named extra values a shader kind may read (wave speed for water, ...).
// Materials are shared by shared_ptr; copying one makes an independent instance (named
// "<name> (Instance)") that shares the textures.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class Texture;

enum class ShaderKind {
    kLit,       // lit by the scene's lights, shadows, fog
    kUnlit,     // colour times texture, no lighting (interface, effects)
    kWater,     // lit, transparent, scrolling waves
    kTerrain,   // lit, blends its textures by height
    kSky,       // drawn behind everything, no depth
    kParticle,  // camera-facing quads of a particle system or trail
};

enum class BlendMode {
    kOpaque,
    kCutout,       // alpha below the cutoff is discarded
    kTransparent,  // alpha blended, drawn after the opaque ones
    kAdditive,     // added to what is behind (glows, lightning)
};

class Material {
public:
    explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::kLit)
        : name(std::move(name)), shader(shader) {}
    Material(const Material& other);
    Material& operator=(const Material&) = default;

    // Opaque and cutout materials write depth and are drawn first.
    bool IsTransparent() const {
        return blendMode == BlendMode::kTransparent || blendMode == BlendMode::kAdditive;
    }

    // Named extras; missing ones read as the fallback.
    void SetFloat(const std::string& key, float value) { floats_[key] = value; }
    float GetFloat(const std::string& key, float fallback = 0) const;
    void SetColor(const std::string& key, Color value) { colors_[key] = value; }
    Color GetColor(const std::string& key, Color fallback = Color::White()) const;
    void SetTexture(const std::string& key, std::shared_ptr<Texture> texture) {
        textures_[key] = std::move(texture);
    }
    std::shared_ptr<Texture> GetTexture(const std::string& key) const;

    std::string name;
    ShaderKind shader = ShaderKind::kLit;
    BlendMode blendMode = BlendMode::kOpaque;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    float alphaCutoff = 0.5f;  // kCutout only
    bool doubleSided = false;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace fp
