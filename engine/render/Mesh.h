#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshKind.h"
#include "engine/render/Vertex.h"

namespace dv {

// Triangles to draw: vertices and three indices per triangle, clockwise seen from the front
// (left-handed). Immutable once built, so renderers may cache what they upload by address.
class Mesh {
public:
    Mesh(std::string meshName, std::vector<Vertex> meshVertices,
         std::vector<std::uint32_t> meshIndices);

    const std::string& Name() const { return name; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Radius of a sphere about the mesh origin holding every vertex, in mesh units.
    float BoundingRadius() const { return boundingRadius; }

    // A coarser stand-in drawn instead while the mesh's bounding sphere spans at most
    // LowDetailMaxPixels() of radius on screen, where the two look alike; null when none.
    const std::shared_ptr<const Mesh>& LowDetail() const { return lowDetail; }
    float LowDetailMaxPixels() const { return lowDetailMaxPixels; }

    // The shared mesh of a built-in KIND, built on first use (with its low-detail stand-in
    // for the round ones); nullptr for MeshKind::None.
    static std::shared_ptr<const Mesh> Primitive(MeshKind kind);

private:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float boundingRadius = 0.0f;
    std::shared_ptr<const Mesh> lowDetail;
    float lowDetailMaxPixels = 0.0f;
};

}  // namespace dv
