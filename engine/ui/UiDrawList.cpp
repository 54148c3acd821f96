/*
 * Keeps a frame's quads in draw order and turns away, on entry, those that could not show. Reset
 * comes before a frame's quads, since it empties the list and sets the size TargetRect reports.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

namespace dv {

void UiDrawList::Reset(int targetWidth, int targetHeight) {
    quads.clear();
    width = targetWidth;
    height = targetHeight;
}

void UiDrawList::Add(const UiQuad& quad) {
    const Rect bounds = quad.Bounds();
    if (bounds.width <= 0.0f || bounds.height <= 0.0f) return;
    const Rect& clip = quad.clip;
    // Culled here rather than by the scissor, so long scroll lists cost only what shows.
    if (bounds.x >= clip.x + clip.width || bounds.x + bounds.width <= clip.x ||
        bounds.y >= clip.y + clip.height || bounds.y + bounds.height <= clip.y) {
        return;
    }
    quads.push_back(quad);
}

// FIRST is limited to the size, so a value past the end empties the list.
void UiDrawList::KeepFrom(std::size_t first) {
    quads.erase(quads.begin(),
                quads.begin() + static_cast<std::ptrdiff_t>(std::min(first, quads.size())));
}

Rect UiDrawList::TargetRect() const {
    return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace dv
