#pragma once
// Geometry built on the CPU every frame - particle sprites and trail ribbons - streamed to one
// buffer and drawn with the billboard program. Positions are world space.
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/gl/Gl.h"

namespace fp::gl {

class BillboardBatch {
public:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };

    BillboardBatch();
    ~BillboardBatch();
    BillboardBatch(const BillboardBatch&) = delete;
    BillboardBatch& operator=(const BillboardBatch&) = delete;

    void Clear() { vertices_.clear(); }
    void Add(Vector3 p, Vector2 uv, Color c) {
        vertices_.push_back({p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    // A camera-facing square of half-size `radius` around `centre`.
    void Sprite(Vector3 centre, Vector3 right, Vector3 up, float radius, Color c);
    // A quad from `from` to `to`, `side` (half the width) across.
    void Streak(Vector3 from, Vector3 to, Vector3 side, Color c);
    // Draws what was added as triangles; answers the number of triangles.
    int Draw();
    bool empty() const { return vertices_.empty(); }

private:
    // Two triangles over the corners, low edge at v 0 and high edge at v 1, u from 0 to 1.
    void Quad(Vector3 low0, Vector3 low1, Vector3 high1, Vector3 high0, Color c);

    std::vector<Vertex> vertices_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
};

}  // namespace fp::gl
