#pragma once

#include "engine/render/Renderer.h"

namespace dv {

// The headless renderer: draws nothing. When counting it is given every frame and counts what a
// GL backend would draw; idle (the default) it wants no frames at all, since building them is
// most of the cost of a headless frame and a run that only plays the game never looks at them.
class NullRenderer : public Renderer {
public:
    enum class Mode { Idle, Count };

    explicit NullRenderer(Mode frames = Mode::Idle) : mode(frames) {}

    bool WantsFrames() const override { return mode == Mode::Count; }
    void Render(const RenderFrame& frame) override;

private:
    Mode mode;
};

}  // namespace dv
