#include "engine/render/Mesh.h"

#include <array>
#include <mutex>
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
    static std::array<std::shared_ptr<const Mesh>, 7> cache;
    static std::mutex cacheMutex;
    std::lock_guard lock(cacheMutex);
    auto& slot = cache.at(static_cast<std::size_t>(kind));
    if (!slot) slot = std::make_shared<const Mesh>(PrimitiveMesh::Build(kind));
    return slot;
}

}  // namespace dv
