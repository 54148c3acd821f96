/*
 * Binds the colour and press-catching fields to their scene data names.
 */
#include "engine/ui/Graphic.h"

#include "engine/sceneio/FieldTable.h"

namespace dv {

void Graphic::Describe(FieldTable<Graphic>& f) {
    f.Add("color", &Graphic::color);
    f.Add("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace dv
