/*
 * Turns vertex and index lists into a mesh with its bounding radius, and keeps one shared copy of
 * each built-in shape until the program ends.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <mutex>
#include <optional>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/render/PrimitiveMesh.h"

namespace dv {

Mesh::Mesh(std::string meshName, std::vector<Vertex> meshVertices,
           std::vector<std::uint32_t> meshIndices)
    : name(std::move(meshName)),
      vertices(std::move(meshVertices)),
      indices(std::move(meshIndices)) {
    for (const Vertex& vertex : vertices) {
        boundingRadius = std::max(boundingRadius, glm::length(vertex.position));
    }
}

std::shared_ptr<const Mesh> Mesh::Primitive(MeshKind kind) {
    if (kind == MeshKind::None) return nullptr;
    // One slot per MeshKind value, with None's left empty. The size must grow with the enum, since
    // at() throws for a kind past the end.
    static std::array<std::shared_ptr<const Mesh>, 7> cache;
    static std::mutex cacheMutex;
    std::lock_guard lock(cacheMutex);
    auto& slot = cache.at(static_cast<std::size_t>(kind));
    if (slot) return slot;
    Mesh mesh = PrimitiveMesh::Build(kind);
    if (std::optional<Mesh> coarse = PrimitiveMesh::BuildLowDetail(kind)) {
        mesh.lowDetailMaxPixels = PrimitiveMesh::LowDetailMaxPixels(mesh.BoundingRadius());
        mesh.lowDetail = std::make_shared<const Mesh>(std::move(*coarse));
    }
    slot = std::make_shared<const Mesh>(std::move(mesh));
    return slot;
}

}  // namespace dv
