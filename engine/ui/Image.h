#pragma once

#include <string>

#include "engine/ui/FillMethod.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageType.h"

namespace dv {

template <class T>
class FieldTable;

// A sprite drawn over its RectTransform, whole or partly filled.
class Image : public Graphic {
public:
    // The fill in 0..1 (a value written straight into the field is clamped here too).
    float FillAmount() const;
    // Sets the fill, clamped to 0..1; NaN counts as empty.
    void SetFillAmount(float amount);
    // Fields scene data may set: Graphic's, sprite, type, fillMethod, fillAmount.
    static void Describe(FieldTable<Image>& f);

    // Name of the sprite, e.g. "ui/button_play"; empty draws a plain quad in the colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
};

}  // namespace dv
