#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
class PlayableDirector;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// Plays the timeline on its object at another speed than the one it was made for.
class TimelineSpeed : public dv::Behaviour {
public:
    float newSpeed = 0.0f;  // 1 as made, 0.5 half speed
    dv::Ref<dv::PlayableDirector> pd;

    static void Describe(dv::FieldTable<TimelineSpeed>& f);

protected:
    void Start() override;
};

}  // namespace QX
