/*
 * Maps layer numbers to names and back, and folds a list of names into a bit mask.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"

namespace fp {

Layers::Layers() { names_[0] = "Default"; }

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("layer ", layer, " out of range");
        return;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(const std::string& name) const {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) const {
    if (layer < 0 || layer >= kCount) return {};
    return names_[static_cast<std::size_t>(layer)];
}

LayerMask Layers::GetMask(std::initializer_list<std::string> names) const {
    LayerMask mask = 0;
    // Names on layers 0 and 3 give 1 | 8 = 9.
    for (const std::string& name : names) mask |= MaskOf(NameToLayer(name));
    return mask;
}

}  // namespace fp
