#pragma once

#include <memory>

namespace dv {

// What a renderer draws over its 3D pass every frame (the UI), in two steps: Prepare works out
// what will be drawn before the 3D pass, so the renderer can leave out a world nobody would
// see; Draw then draws it over the bound target.
class Overlay {
public:
    virtual ~Overlay() = default;

    // Gets this frame's drawing ready for a WIDTH × HEIGHT target (540 × 960 typical). True when
    // it will paint every pixel opaquely, so nothing drawn under it would show.
    virtual bool Prepare(int width, int height) = 0;
    // Draws what the last Prepare made ready.
    virtual void Draw() = 0;
    // A copy for another renderer, which may draw in another GL context.
    virtual std::unique_ptr<Overlay> Clone() const = 0;
};

}  // namespace dv
