#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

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

}  // namespace dv
