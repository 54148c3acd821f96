/*
 * Binds the four fractions to the keys scene data sets them by.
 */
#include "engine/render/ViewportRect.h"

#include "engine/sceneio/FieldTable.h"

namespace dv {

void ViewportRect::Describe(FieldTable<ViewportRect>& f) {
    f.Add("x", &ViewportRect::x);
    f.Add("y", &ViewportRect::y);
    f.Add("width", &ViewportRect::width);
    f.Add("height", &ViewportRect::height);
}

}  // namespace dv
