#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QX {

// A full-screen fade that runs a callback at its dark middle.
class ScreenFader : public dv::Behaviour {
public:
    static dv::Ref<ScreenFader> Instance;  // the last to wake
    std::function<void()> onMiddle;

    void Fade(std::function<void()> temp);
    void OnAction();

    DV_METHODS(ScreenFader, dv::Behaviour, DV_METHOD(ScreenFader, OnAction))

protected:
    void Awake() override;
};

}  // namespace QX
