#pragma once
// The parts animal looks are put together from, shared by the player's bodies, the wildlife and
// the bosses. Offsets and sizes mostly come in units of the body they sit on (head radii, body
// radii and lengths), so one part serves a boar and a mammoth; pairs are given for the right
// side and mirrored.
#include <initializer_list>
#include <vector>

#include "content/bodies/BodyMeshes.h"
#include "content/bodies/PartMesh.h"

namespace fp::content {

extern const Color kIvory;  // tusks, fangs, teeth and bone

// Limb segments laid end to end from `at`, each step `scale` times as long as written and
// each segment `taper` times as thick as the one before (horns, tusks, a trunk).
void AddSegments(PartMesh& mesh, Vector3 at, std::initializer_list<Vector3> steps, float scale,
                 float radius, float taper, Color colour);

// A straight tusk or fang each side of the snout tip: from tip + root to there + reach.
struct SnoutSpike {
    Vector3 root;   // head radii
    Vector3 reach;  // head radii
    float radius;   // head radii
    float length;   // head radii
};
void AddSnoutPair(PartMesh& mesh, const QuadrupedShape& s, Vector3 tip, const SnoutSpike& spike,
                  Color colour);

// Blocks in a row down the back, front to rear (ridges, spines, stripes, ribs).
struct BackRow {
    int count;
    float first;    // body lengths ahead of the centre, for the first block
    float spacing;  // body lengths between blocks
    Vector3 block;  // body radii
    float height;   // body radii over the centre line
    float tilt;     // degrees about the body's cross axis
};
void AddBackRow(PartMesh& mesh, const QuadrupedShape& s, const BackRow& row, Color colour);

// A branching antler each side of the head: a beam from `base` up to the crown, with a tine
// from each share of the way along it in `tines` (1 is the crown).
struct Antler {
    Vector3 base;   // across and up in head radii, forward in head lengths
    Vector3 crown;  // from the base, in units
    float beam;     // the beam's radius, in units
    std::vector<float> tines;
    Vector3 tine;      // each tine's reach, in units
    float tineRadius;  // in units
};
void AddAntlers(PartMesh& mesh, const QuadrupedShape& s, const Antler& antler, Color colour);

// A ball each side of the head (eyes, horn bosses): `radius` and the across and up of `at` in
// head radii, its forward in head lengths.
void AddHeadPair(PartMesh& mesh, const QuadrupedShape& s, float radius, Vector3 at, Color colour);

}  // namespace fp::content
