#pragma once
// The 32 layers' names (set by the content) and layer masks built from them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace fp {

using LayerMask = std::uint32_t;

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr LayerMask kEverything = 0xffffffffu;
    static constexpr LayerMask kNothing = 0;

    Layers();
    void SetName(int layer, std::string name);
    // -1 when no layer has that name.
    int NameToLayer(const std::string& name) const;
    std::string LayerToName(int layer) const;
    // Unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string> names) const;
    static LayerMask MaskOf(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }

private:
    std::array<std::string, kCount> names_;
};

}  // namespace fp
