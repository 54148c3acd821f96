#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace dv {

template <class T>
class FieldTable;

// A value picked along a horizontal bar, minimum at the left edge of its rectangle. A press
// jumps the value to the pointer, and the drag that follows moves it with the pointer.
class Slider : public Selectable {
public:
    bool HandlesDrag() const override { return true; }
    bool UsesDragThreshold() const override { return false; }

    // The value inside minValue..maxValue (whole with wholeNumbers), even if the field was
    // written out of range.
    float Value() const { return Constrain(value); }
    // Sets the value, clamped (and rounded); listeners hear of it only when it changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // Where the value sits in its range: 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    // Listeners called with the new value after each change.
    Signal<float>& OnValueChanged() { return onValueChanged; }
    // Fields scene data may set: Selectable's, minValue, maxValue, value, wholeNumbers,
    // fillRect, handleRect, onValueChanged (calls by name after the listeners; the called
    // method reads the slider's value itself).
    static void Describe(FieldTable<Slider>& f);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    // Optional parts that show the value: the fill's right anchor and the handle's anchors
    // follow the normalised value.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

protected:
    void Awake() override;
    void LateUpdate() override { UpdateVisuals(); }

private:
    float Constrain(float candidate) const;
    float Lowest() const;
    float Highest() const;
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();

    Signal<float> onValueChanged;
    std::vector<PersistentCall> onValueChangedCalls;
};

}  // namespace dv
