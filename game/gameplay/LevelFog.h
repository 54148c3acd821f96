#pragma once

#include "engine/core/Behaviour.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// Put on a level object: while the level is switched on, the scene's fog starts and ends at
// this level's distances (a canyon closes in, a ridge road sees far). The fog's colour stays the
// level manager's choice by level index.
class LevelFog : public dv::Behaviour {
public:
    float fogStartDistance = 20.0f;  // metres from the camera
    float fogEndDistance = 120.0f;

    static void Describe(dv::FieldTable<LevelFog>& f);

protected:
    void OnEnable() override;
};

}  // namespace QX
