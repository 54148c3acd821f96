#pragma once

namespace dv {

template <class T>
class FieldTable;

// The part of the target a camera draws into, as fractions of its size from the bottom-left.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;

    // Fields scene data may set: x, y, width, height.
    static void Describe(FieldTable<ViewportRect>& f);
};

}  // namespace dv
