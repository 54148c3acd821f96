/*
 * Keeps one number inside its range and mirrors it in the fill and handle anchors. Pointer input
 * runs from FollowPointer through SetNormalizedValue to SetValue, which tells the signal's
 * listeners first and the scene's calls second. Reads go through Constrain too, so the public
 * fields may be written directly; LateUpdate then brings the visuals up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/sceneio/FieldTable.h"

namespace dv {

void Slider::Describe(FieldTable<Slider>& f) {
    f.Inherit<Selectable>();
    f.Add("minValue", &Slider::minValue);
    f.Add("maxValue", &Slider::maxValue);
    // Straight into the field: the range may come later in the data, and Awake constrains it.
    f.Add("value", &Slider::value);
    f.Add("wholeNumbers", &Slider::wholeNumbers);
    f.Add("fillRect", &Slider::fillRect);
    f.Add("handleRect", &Slider::handleRect);
    f.Add("onValueChanged", &Slider::onValueChangedCalls);
}

float Slider::Lowest() const {
    return std::min(minValue, maxValue);
}
float Slider::Highest() const {
    return std::max(minValue, maxValue);
}

// NaN goes to the low end, since clamping would let it through. The range 0.2..0.8 holds no whole
// number: 0.6 rounds to 1, floors to 0, ceils back to 1, so the clamped 0.6 is returned.
float Slider::Constrain(float candidate) const {
    if (std::isnan(candidate)) return Lowest();
    const float clamped = std::clamp(candidate, Lowest(), Highest());
    if (!wholeNumbers) return clamped;
    // Rounding may step past a fractional end: take the nearest whole number inside instead.
    float whole = std::round(clamped);
    if (whole > Highest()) whole = std::floor(Highest());
    if (whole < Lowest()) whole = std::ceil(Lowest());
    return whole >= Lowest() && whole <= Highest() ? whole : clamped;
}

void Slider::Awake() {
    value = Constrain(value);
    UpdateVisuals();
}

void Slider::SetValue(float newValue) {
    // Taken in constrained form, so pulling an out-of-range field back inside does not count as a
    // change.
    const float previous = Value();
    SetValueWithoutNotify(newValue);
    if (value == previous) return;
    onValueChanged.Invoke(value);
    // Looping over a copy stays valid even if a call alters the list.
    const std::vector<PersistentCall> calls = onValueChangedCalls;
    for (const PersistentCall& call : calls) call.Invoke();
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Constrain(newValue);
    UpdateVisuals();
}

// Reversed ranges work as well: min 10, max 0, value 2.5 gives -7.5 / -10 = 0.75.
float Slider::NormalizedValue() const {
    const float range = maxValue - minValue;
    if (range == 0.0f) return 0.0f;
    return std::clamp((Value() - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    FollowPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    FollowPointer(data);
}

void Slider::FollowPointer(const PointerEventData& data) {
    const auto* rect = GetComponent<RectTransform>();
    if (!IsInteractable() || rect == nullptr) return;
    const Rect area = rect->ScreenRect();
    if (area.width <= 0.0f) return;
    SetNormalizedValue((data.position.x - area.x) / area.width);
}

void Slider::UpdateVisuals() {
    const float fraction = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = fraction;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = fraction;
        handle->anchorMax.x = fraction;
    }
}

}  // namespace dv
