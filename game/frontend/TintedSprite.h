#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Image.h"

namespace QX {

// A sprite as our built-in shapes draw it: the shape ("rounded", "lock") and its colour.
struct TintedSprite {
    std::string sprite;
    dv::Color color = dv::Color::White();

    // IMAGE takes this shape and colour.
    void ApplyTo(dv::Image& image) const {
        image.sprite = sprite;
        image.color = color;
    }

    static void Describe(dv::FieldTable<TintedSprite>& f) {
        f.Add("sprite", &TintedSprite::sprite);
        f.Add("color", &TintedSprite::color);
    }
};

}  // namespace QX
