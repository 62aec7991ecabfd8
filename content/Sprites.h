#pragma once
// The interface's shapes, drawn at load as white textures the widgets tint: a disc, a ring and
// a rounded box. Registered in the resource store under their names.
namespace fp {
class ResourceStore;
}

namespace fp::content {

inline constexpr const char* kDiscSprite = "Disc";
inline constexpr const char* kRingSprite = "Ring";
inline constexpr const char* kRoundedBoxSprite = "RoundedBox";

void RegisterSprites(ResourceStore& resources);

}  // namespace fp::content
