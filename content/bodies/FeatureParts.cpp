/*
 * Turns body proportions into primitives appended to a caller's PartMesh. Each function scales its
 * offsets by the shape's head or body measures, makes a primitive and hands it to Add or
 * AddBetween with one tint. Paired parts run the same code for side -1 and 1, which flips x alone.
 * Nothing is kept between calls, so parts can be added in any order.
 */
#include "content/bodies/FeatureParts.h"

namespace fp::content {

using P = PartMesh;

const Color kIvory{0.94f, 0.9f, 0.78f};

void AddSegments(PartMesh& mesh, Vector3 at, std::initializer_list<Vector3> steps, float scale,
                 float radius, float taper, Color colour) {
    for (const Vector3& written : steps) {
        const Vector3 step = written * scale;
        // The limb is made as long as the step because AddBetween places a primitive without
        // stretching it.
        mesh.AddBetween(*P::Limb(radius, step.Magnitude()), at, at + step, colour);
        at = at + step;
        // Applied after the segment is added, so the first one has the full radius: 0.1 with taper
        // 0.8 gives 0.1, 0.08, 0.064.
        radius *= taper;
    }
}

void AddSnoutPair(PartMesh& mesh, const QuadrupedShape& s, Vector3 tip, const SnoutSpike& spike,
                  Color colour) {
    const float hr = s.headRadius;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 root = tip + Vector3{side * spike.root.x, spike.root.y, spike.root.z} * hr;
        const Vector3 reach = Vector3{side * spike.reach.x, spike.reach.y, spike.reach.z} * hr;
        // The spike's length is set apart from its reach: reach gives the direction and the
        // midpoint, not the size.
        mesh.AddBetween(*P::Limb(hr * spike.radius, hr * spike.length), root, root + reach, colour);
    }
}

void AddBackRow(PartMesh& mesh, const QuadrupedShape& s, const BackRow& row, Color colour) {
    for (int i = 0; i < row.count; ++i) {
        // With first 0.3 and spacing 0.1, the third block sits 0.1 body lengths ahead of the
        // centre.
        const float z = s.bodyLength * (row.first - row.spacing * static_cast<float>(i));
        mesh.Add(*P::Block(row.block * s.bodyRadius), {0, s.bodyRadius * row.height, z},
                 {row.tilt, 0, 0}, Vector3::One(), colour);
    }
}

void AddAntlers(PartMesh& mesh, const QuadrupedShape& s, const Antler& antler, Color colour) {
    const float hr = s.headRadius;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 base{side * antler.base.x * hr, antler.base.y * hr,
                           antler.base.z * s.headLength};
        const Vector3 crown = base + Vector3{side * antler.crown.x, antler.crown.y, antler.crown.z};
        mesh.AddBetween(*P::Rod(antler.beam, (crown - base).Magnitude()), base, crown, colour);
        for (float t : antler.tines) {
            // Tines start on the beam's centre line, so a share of 0.5 starts halfway up.
            const Vector3 from = Vector3::Lerp(base, crown, t);
            const Vector3 to = from + Vector3{side * antler.tine.x, antler.tine.y, antler.tine.z};
            mesh.AddBetween(*P::Rod(antler.tineRadius, (to - from).Magnitude()), from, to, colour);
        }
    }
}

void AddHeadPair(PartMesh& mesh, const QuadrupedShape& s, float radius, Vector3 at, Color colour) {
    const float hr = s.headRadius;
    for (float side : {-1.0f, 1.0f}) {
        mesh.Add(*P::Ball(hr * radius), {side * at.x * hr, at.y * hr, at.z * s.headLength}, {},
                 Vector3::One(), colour);
    }
}

}  // namespace fp::content
