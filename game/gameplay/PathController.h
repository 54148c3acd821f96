#pragma once

#include "engine/core/Behaviour.h"

namespace QX {

// A path placed inside the piece that carries it in the editor, which must not move with it in
// play: it leaves its parent where it stands.
class PathController : public dv::Behaviour {
protected:
    void OnEnable() override;
};

}  // namespace QX
