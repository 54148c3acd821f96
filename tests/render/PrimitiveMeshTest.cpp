/*
 * Checks the built-in shapes against a table of expected sizes and counts, then tests their
 * triangle winding, the facing of the flat ones and the sharing of finished meshes. Shapes are
 * fetched through Mesh::Primitive throughout. The table drives the first two tests, so a new shape
 * needs a row there to be covered by them.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"

namespace dv {
namespace {

struct Shape {
    MeshKind kind;
    // A closed ring of 12 segments takes 13 vertices, since the first and last share a place but
    // are stored twice. The sphere's 8 rings thus give 9 rows of 13, or 117.
    std::size_t vertices;
    // Six per four-sided cell, as two triangles: the plane's 10 × 10 cells need 600.
    std::size_t indices;
    Vector3 extent;  // half-size of the bounding box
};

// Default resolutions: 12 segments, 8 sphere rings, 3 rings per capsule end, 10 plane cells.
const Shape kShapes[] = {
    {MeshKind::Box, 24, 36, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Sphere, 9 * 13, 8 * 12 * 6, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Capsule, 8 * 13, 7 * 12 * 6, {0.5f, 1.0f, 0.5f}},
    {MeshKind::Cylinder, 2 * 13 + 2 * 14, 12 * 6 + 2 * 12 * 3, {0.5f, 1.0f, 0.5f}},
    {MeshKind::Plane, 11 * 11, 10 * 10 * 6, {5.0f, 0.0f, 5.0f}},
    {MeshKind::Quad, 4, 6, {0.5f, 0.5f, 0.0f}},
};

TEST(PrimitiveMeshTest, ShapesHaveTheirSizeCountsAndUnitNormals) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(static_cast<int>(shape.kind));
        const auto mesh = Mesh::Primitive(shape.kind);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Vertices().size(), shape.vertices);
        EXPECT_EQ(mesh->Indices().size(), shape.indices);
        // Largest distance from the origin on each axis, so a shape of the right size but off
        // centre fails too: a unit box moved by 0.1 would measure 0.6.
        Vector3 extent{0.0f};
        for (const Vertex& vertex : mesh->Vertices()) {
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-5f);
            extent = glm::max(extent, glm::abs(vertex.position));
        }
        EXPECT_NEAR(extent.x, shape.extent.x, 1e-5f);
        EXPECT_NEAR(extent.y, shape.extent.y, 1e-5f);
        EXPECT_NEAR(extent.z, shape.extent.z, 1e-5f);
        for (std::uint32_t index : mesh->Indices()) ASSERT_LT(index, mesh->Vertices().size());
    }
}

// The renderer culls by winding: a triangle the wrong way round vanishes from the screen.
TEST(PrimitiveMeshTest, TrianglesWindClockwiseSeenFromOutside) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(static_cast<int>(shape.kind));
        const auto mesh = Mesh::Primitive(shape.kind);
        const auto& vertices = mesh->Vertices();
        const auto& indices = mesh->Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 a = vertices[indices[i]].position;
            const Vector3 b = vertices[indices[i + 1]].position;
            const Vector3 c = vertices[indices[i + 2]].position;
            // With a at the origin, b one up and c one to the right, the product is (0, 0, -1),
            // towards a viewer on the -z side, who sees the three clockwise.
            const Vector3 facing = glm::cross(b - a, c - a);
            if (glm::length(facing) < 1e-7f) continue;  // the zero-area slivers at the poles
            // Left-handed: clockwise seen from outside gives a cross product pointing out. The
            // closed shapes are convex about the origin, so out is away from it.
            const Vector3 outward = shape.kind == MeshKind::Plane  ? Vector3(0.0f, 1.0f, 0.0f)
                                    : shape.kind == MeshKind::Quad ? Vector3(0.0f, 0.0f, -1.0f)
                                                                   : (a + b + c);
            ASSERT_GT(glm::dot(facing, outward), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(PrimitiveMeshTest, FlatShapesFaceTheirDocumentedSide) {
    for (const Vertex& vertex : Mesh::Primitive(MeshKind::Plane)->Vertices()) {
        ASSERT_EQ(vertex.normal, Vector3(0.0f, 1.0f, 0.0f));
    }
    for (const Vertex& vertex : Mesh::Primitive(MeshKind::Quad)->Vertices()) {
        ASSERT_EQ(vertex.normal, Vector3(0.0f, 0.0f, -1.0f));
    }
}

// Pointers are compared, not contents, so two equal meshes built separately would fail. The kind
// without a shape yields null rather than an empty mesh.
TEST(PrimitiveMeshTest, EachKindIsBuiltOnceAndShared) {
    EXPECT_EQ(Mesh::Primitive(MeshKind::Sphere), Mesh::Primitive(MeshKind::Sphere));
    EXPECT_NE(Mesh::Primitive(MeshKind::Sphere), Mesh::Primitive(MeshKind::Capsule));
    EXPECT_EQ(Mesh::Primitive(MeshKind::None), nullptr);
}

}  // namespace
}  // namespace dv
