#pragma once

#include "engine/render/Mesh.h"

namespace dv {

// Builds the built-in shapes, centred on the origin: a 1 m box, a sphere of diameter 1, a
// capsule and a cylinder 2 m tall with radius 0.5 along y, a 10×10 m plane facing +y and a 1 m
// quad facing -z (towards a camera looking along +z).
class PrimitiveMesh {
public:
    static Mesh Build(MeshKind kind);
    static Mesh Box();
    // SEGMENTS around, RINGS from pole to pole. The defaults stay low-poly: on a software
    // rasteriser vertex work, not pixels, is what a street of characters costs.
    static Mesh Sphere(int segments = 12, int rings = 8);
    // RINGS per hemisphere.
    static Mesh Capsule(int segments = 12, int rings = 3);
    static Mesh Cylinder(int segments = 12);
    // CELLS per side.
    static Mesh Plane(int cells = 10);
    static Mesh Quad();
};

}  // namespace dv
