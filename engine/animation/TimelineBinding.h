#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace dv {

template <class T>
class FieldTable;

// A scene object that a director's track drives instead of its path: {"track": "Camera",
// "target": {"ref": "Cameras/Intro"}}.
struct TimelineBinding {
    std::string track;
    Ref<GameObject> target;

    static void Describe(FieldTable<TimelineBinding>& f);
};

}  // namespace dv
