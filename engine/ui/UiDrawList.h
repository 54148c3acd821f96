#pragma once

#include <vector>

#include "engine/ui/UiQuad.h"

namespace dv {

// What the UI looks like this frame: quads in draw order (later ones on top) for a target of a
// given size. Built without GL by UiDrawListBuilder; drawn by GlUiRenderer.
class UiDrawList {
public:
    // Empties the list for a WIDTH × HEIGHT pixel target, keeping its memory.
    void Reset(int width, int height);
    // Appends QUAD unless it lies wholly outside its clip rectangle or has no area.
    void Add(const UiQuad& quad);
    // Drops the quads before FIRST (what a quad at FIRST paints over entirely).
    void KeepFrom(std::size_t first);

    const std::vector<UiQuad>& Quads() const { return quads; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The whole target, the clip of anything not inside a scroll view.
    Rect TargetRect() const;

private:
    std::vector<UiQuad> quads;
    int width = 0;
    int height = 0;
};

}  // namespace dv
