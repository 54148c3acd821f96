#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/MathTypes.h"
#include "engine/render/MainTexture.h"

namespace dv {

// What a renderer reads to draw a surface: a base colour, an emission colour, and a main
// texture with its offset. Shared by the renderers that use it (hold it in a shared_ptr).
class Material {
public:
    explicit Material(std::string materialName = "Material") : name(std::move(materialName)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // The base colour ("_Color"), white by default.
    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    // The colour the surface gives off whatever the light ("_EmissionColor"), black (none) by
    // default.
    Color GetEmissionColor() const { return emissionColor; }
    void SetEmissionColor(const Color& value) { emissionColor = value; }

    // Sets the colour named PROPERTY, "_Color" or "_EmissionColor"; false (and a warning) for
    // any other name.
    bool SetColor(std::string_view property, const Color& value) {
        if (property == "_Color") {
            color = value;
        } else if (property == "_EmissionColor") {
            emissionColor = value;
        } else {
            spdlog::warn("Material '{}' has no colour property '{}'", name, property);
            return false;
        }
        return true;
    }

    // The colour named PROPERTY ("_Color" or "_EmissionColor"); black (and a warning) otherwise.
    Color GetColor(std::string_view property) const {
        if (property == "_Color") return color;
        if (property == "_EmissionColor") return emissionColor;
        spdlog::warn("Material '{}' has no colour property '{}'", name, property);
        return Color::Black();
    }

    // The pattern painted over the colour (None by default).
    MainTexture GetMainTexture() const { return mainTexture; }
    void SetMainTexture(MainTexture value) { mainTexture = value; }

    // Offset of the main texture in texture widths (0..1 repeats), for scrolling surfaces.
    Vector2 MainTextureOffset() const { return mainTextureOffset; }
    void SetMainTextureOffset(const Vector2& value) { mainTextureOffset = value; }

private:
    std::string name;
    Color color = Color::White();
    Color emissionColor = Color::Black();
    MainTexture mainTexture = MainTexture::None;
    Vector2 mainTextureOffset{0.0f, 0.0f};
};

}  // namespace dv
