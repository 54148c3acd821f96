#include "engine/render/Skybox.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/sceneio/FieldTable.h"

namespace dv {

// The sky shader computes the same blend at the vertices of its grid; keep the two in step.
Color Skybox::Evaluate(const Vector3& direction) const {
    const float up = glm::normalize(direction).y;
    const float weight = std::pow(std::abs(up), exponent);
    return Color::Lerp(horizon, up >= 0.0f ? top : bottom, weight);
}

void Skybox::Describe(FieldTable<Skybox>& f) {
    f.Add("top", &Skybox::top);
    f.Add("horizon", &Skybox::horizon);
    f.Add("bottom", &Skybox::bottom);
    f.Add("exponent", &Skybox::exponent);
}

}  // namespace dv
