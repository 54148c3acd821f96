#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/sceneio/FieldTable.h"

namespace dv {

namespace {
float ClampFill(float amount) {
    return std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}
}  // namespace

float Image::FillAmount() const {
    return ClampFill(fillAmount);
}

void Image::SetFillAmount(float amount) {
    fillAmount = ClampFill(amount);
}

void Image::Describe(FieldTable<Image>& f) {
    f.Inherit<Graphic>();
    f.Add("sprite", &Image::sprite);
    f.Add("type", &Image::type);
    f.Add("fillMethod", &Image::fillMethod);
    // Through the setter, so that data outside 0..1 is stored clamped.
    f.Add("fillAmount", &Image::SetFillAmount);
}

}  // namespace dv
