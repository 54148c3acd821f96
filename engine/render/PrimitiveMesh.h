#pragma once

#include <optional>

#include "engine/render/Mesh.h"

namespace dv {

// Builds the built-in shapes, centred on the origin: a 1 m box, a sphere of diameter 1, a
// capsule and a cylinder 2 m tall with radius 0.5 along y, a 10×10 m plane facing +y and a 1 m
// quad facing -z (towards a camera looking along +z).
class PrimitiveMesh {
public:
    static Mesh Build(MeshKind kind);
    // The same round shape (sphere, capsule, cylinder) with a quarter to a third of the
    // triangles; none for the others, which are as coarse as they can be.
    static std::optional<Mesh> BuildLowDetail(MeshKind kind);
    // The largest radius on screen, in pixels, of a built-in round shape's bounding sphere
    // (BOUNDINGRADIUS, in mesh units) at which its low-detail silhouette stays within half a
    // pixel of the true round one.
    static float LowDetailMaxPixels(float boundingRadius);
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
