#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

namespace dv {

namespace {

using Indices = std::vector<std::uint32_t>;

// Sides around the axis of the low-detail round shapes.
constexpr int kLowDetailSegments = 6;

std::uint32_t Index(std::size_t value) {
    return static_cast<std::uint32_t>(value);
}

// Generators below emit quads in whatever order is natural; this turns every triangle so that
// it is clockwise seen from the side its normals face, which is what the renderer culls by.
void FaceOutwards(const std::vector<Vertex>& vertices, Indices& indices) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        const Vector3 facing = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(facing, a.normal + b.normal + c.normal) < 0.0f) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

void AddQuad(Indices& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

// A grid of (COLUMNS + 1) × ROWS vertices stitched into quads, as latitude rings make.
void StitchRings(std::size_t firstVertex, int columns, int rows, Indices& indices) {
    const auto stride = static_cast<std::size_t>(columns) + 1;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = firstVertex + static_cast<std::size_t>(row) * stride +
                                   static_cast<std::size_t>(column);
            AddQuad(indices, Index(at), Index(at + 1), Index(at + stride + 1), Index(at + stride));
        }
    }
}

float Angle(int step, int steps, float range) {
    return static_cast<float>(step) / static_cast<float>(steps) * range;
}

Mesh Finish(std::string name, std::vector<Vertex> vertices, Indices indices) {
    FaceOutwards(vertices, indices);
    return Mesh(std::move(name), std::move(vertices), std::move(indices));
}

// A ring of SEGMENTS + 1 vertices (the seam is doubled for the texture) at polar angle THETA.
void AddRing(std::vector<Vertex>& vertices, int segments, float theta, float radius, float centreY,
             float v) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    for (int segment = 0; segment <= segments; ++segment) {
        const float phi = Angle(segment, segments, kTau);
        const Vector3 normal{std::sin(theta) * std::cos(phi), std::cos(theta),
                             std::sin(theta) * std::sin(phi)};
        vertices.push_back({normal * radius + Vector3(0.0f, centreY, 0.0f),
                            normal,
                            {static_cast<float>(segment) / static_cast<float>(segments), v}});
    }
}

// A flat disc at height Y facing NORMALY (+1 up, -1 down), as a fan around its centre.
void AddCap(std::vector<Vertex>& vertices, Indices& indices, int segments, float y, float normalY) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    const std::size_t centre = vertices.size();
    const Vector3 normal{0.0f, normalY, 0.0f};
    vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    for (int segment = 0; segment <= segments; ++segment) {
        const float phi = Angle(segment, segments, kTau);
        const Vector2 rim{std::cos(phi), std::sin(phi)};
        vertices.push_back({{rim.x * 0.5f, y, rim.y * 0.5f}, normal, rim * 0.5f + 0.5f});
    }
    for (int segment = 0; segment < segments; ++segment) {
        const std::size_t rim = centre + 1 + static_cast<std::size_t>(segment);
        indices.insert(indices.end(), {Index(centre), Index(rim), Index(rim + 1)});
    }
}

}  // namespace

Mesh PrimitiveMesh::Build(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return Box();
        case MeshKind::Sphere:
            return Sphere();
        case MeshKind::Capsule:
            return Capsule();
        case MeshKind::Cylinder:
            return Cylinder();
        case MeshKind::Plane:
            return Plane();
        case MeshKind::Quad:
            return Quad();
        case MeshKind::None:
            break;
    }
    return Mesh("None", {}, {});
}

std::optional<Mesh> PrimitiveMesh::BuildLowDetail(MeshKind kind) {
    // Latitude steps of 45 degrees sag less than the 60-degree sides around, so the sides set
    // the size limit.
    switch (kind) {
        case MeshKind::Sphere:
            return Sphere(kLowDetailSegments, 4);
        case MeshKind::Capsule:
            return Capsule(kLowDetailSegments, 2);
        case MeshKind::Cylinder:
            return Cylinder(kLowDetailSegments);
        case MeshKind::Box:
        case MeshKind::Plane:
        case MeshKind::Quad:
        case MeshKind::None:
            break;
    }
    return std::nullopt;
}

float PrimitiveMesh::LowDetailMaxPixels(float boundingRadius) {
    // A polygon of N sides inside a circle of radius R pixels falls short of it by
    // R (1 - cos(pi / N)) at the middle of a side. Every round shape here is 0.5 across
    // the axis it turns about, and a scale stretches that radius no more than the bounding one.
    constexpr float kHalfPixel = 0.5f;
    const float sag =
        1.0f - std::cos(std::numbers::pi_v<float> / static_cast<float>(kLowDetailSegments));
    return kHalfPixel / sag * boundingRadius / 0.5f;
}

Mesh PrimitiveMesh::Box() {
    // Each face: its normal and two axes spanning it; four corners of its own so edges stay hard.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<Vertex> vertices;
    Indices indices;
    for (const auto& face : faces) {
        const std::size_t first = vertices.size();
        for (const Vector2& corner : corners) {
            const Vector3 position = 0.5f * (face[0] + corner.x * face[1] + corner.y * face[2]);
            vertices.push_back({position, face[0], corner * 0.5f + 0.5f});
        }
        AddQuad(indices, Index(first), Index(first + 1), Index(first + 2), Index(first + 3));
    }
    return Finish("Box", std::move(vertices), std::move(indices));
}

Mesh PrimitiveMesh::Sphere(int segments, int rings) {
    constexpr float kPi = std::numbers::pi_v<float>;
    std::vector<Vertex> vertices;
    Indices indices;
    for (int ring = 0; ring <= rings; ++ring) {
        AddRing(vertices, segments, Angle(ring, rings, kPi), 0.5f, 0.0f,
                1.0f - static_cast<float>(ring) / static_cast<float>(rings));
    }
    StitchRings(0, segments, rings + 1, indices);
    return Finish("Sphere", std::move(vertices), std::move(indices));
}

Mesh PrimitiveMesh::Capsule(int segments, int rings) {
    constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;
    constexpr float kRadius = 0.5f;
    constexpr float kCentre = 1.0f - kRadius;  // height of each hemisphere's centre
    std::vector<Vertex> vertices;
    Indices indices;
    // Upper hemisphere down to its equator, then the lower one from its equator: the band
    // stitched between the two equators is the straight middle.
    for (int ring = 0; ring <= rings; ++ring) {
        AddRing(vertices, segments, Angle(ring, rings, kHalfPi), kRadius, kCentre,
                1.0f - 0.25f * static_cast<float>(ring) / static_cast<float>(rings));
    }
    for (int ring = 0; ring <= rings; ++ring) {
        AddRing(vertices, segments, kHalfPi + Angle(ring, rings, kHalfPi), kRadius, -kCentre,
                0.25f - 0.25f * static_cast<float>(ring) / static_cast<float>(rings));
    }
    StitchRings(0, segments, 2 * (rings + 1), indices);
    return Finish("Capsule", std::move(vertices), std::move(indices));
}

Mesh PrimitiveMesh::Cylinder(int segments) {
    constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;
    std::vector<Vertex> vertices;
    Indices indices;
    AddRing(vertices, segments, kHalfPi, 0.5f, 1.0f, 1.0f);
    AddRing(vertices, segments, kHalfPi, 0.5f, -1.0f, 0.0f);
    StitchRings(0, segments, 2, indices);
    AddCap(vertices, indices, segments, 1.0f, 1.0f);
    AddCap(vertices, indices, segments, -1.0f, -1.0f);
    return Finish("Cylinder", std::move(vertices), std::move(indices));
}

Mesh PrimitiveMesh::Plane(int cells) {
    std::vector<Vertex> vertices;
    Indices indices;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vector2 uv{static_cast<float>(column) / static_cast<float>(cells),
                             static_cast<float>(row) / static_cast<float>(cells)};
            vertices.push_back({{10.0f * uv.x - 5.0f, 0.0f, 10.0f * uv.y - 5.0f}, {0, 1, 0}, uv});
        }
    }
    StitchRings(0, cells, cells + 1, indices);
    return Finish("Plane", std::move(vertices), std::move(indices));
}

Mesh PrimitiveMesh::Quad() {
    std::vector<Vertex> vertices{{{-0.5f, -0.5f, 0.0f}, {0, 0, -1}, {0, 0}},
                                 {{0.5f, -0.5f, 0.0f}, {0, 0, -1}, {1, 0}},
                                 {{0.5f, 0.5f, 0.0f}, {0, 0, -1}, {1, 1}},
                                 {{-0.5f, 0.5f, 0.0f}, {0, 0, -1}, {0, 1}}};
    Indices indices;
    AddQuad(indices, 0, 1, 2, 3);
    return Finish("Quad", std::move(vertices), std::move(indices));
}

}  // namespace dv
