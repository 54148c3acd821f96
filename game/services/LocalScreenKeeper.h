#pragma once

#include "game/services/ScreenKeeper.h"

namespace QX {

// The desktop build has no display sleep to hold off: the request is remembered and logged.
class LocalScreenKeeper : public ScreenKeeper {
public:
    void KeepAwake() override;

    // True once KeepAwake was asked for.
    bool IsKeptAwake() const { return keptAwake; }

private:
    bool keptAwake = false;
};

}  // namespace QX
