#pragma once

#include "engine/core/Behaviour.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// The older loader: starts the scene of the level the older level buttons saved.
class LoadCurrentLevel : public dv::Behaviour {
public:
    int LevelNo = 0;  // a build index

    static void Describe(dv::FieldTable<LoadCurrentLevel>& f);

protected:
    void Start() override;
};

}  // namespace QX
