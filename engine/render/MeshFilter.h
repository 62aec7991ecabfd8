#pragma once
// The mesh a MeshRenderer on the same entity draws.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace fp {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace fp
