/*
 * Copies materials as named instances and looks up their extra values by key.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace fp {

namespace {
constexpr const char* kInstanceSuffix = " (Instance)";

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

// Copying an instance keeps its name, so the suffix is not added twice. The list is written by
// hand: a new field must be added here too, or copies would get its default. Declaring this also
// leaves the class without a move constructor, so std::move copies and renames as well.
Material::Material(const Material& other)
    : name(EndsWith(other.name, kInstanceSuffix) ? other.name : other.name + kInstanceSuffix),
      shader(other.shader),
      blendMode(other.blendMode),
      color(other.color),
      mainTexture(other.mainTexture),
      mainTextureOffset(other.mainTextureOffset),
      mainTextureScale(other.mainTextureScale),
      alphaCutoff(other.alphaCutoff),
      doubleSided(other.doubleSided),
      floats_(other.floats_),
      colors_(other.colors_),
      textures_(other.textures_) {}

float Material::GetFloat(const std::string& key, float fallback) const {
    // Unlike operator[], find works on a const map and adds no entry for a missing key.
    auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& key, Color fallback) const {
    auto it = colors_.find(key);
    return it == colors_.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace fp
