/*
 * Lets scene data switch a widget's interactable flag by name.
 */
#include "engine/ui/Selectable.h"

#include "engine/sceneio/FieldTable.h"

namespace dv {

void Selectable::Describe(FieldTable<Selectable>& f) {
    f.Add("interactable", &Selectable::interactable);
}

}  // namespace dv
