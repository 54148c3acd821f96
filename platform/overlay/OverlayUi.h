#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

namespace dv {
class GameObject;
class Image;
class Text;
}  // namespace dv

namespace dv::platform {

// Code-built UI for the local stand-ins that draw over the game (adverts, toasts): a root
// canvas that survives scene loads and runs through the game's pause, and laid-out children.
class OverlayUi {
public:
    // A new root canvas object NAME drawn above canvases of a lower SORTINGORDER, kept across
    // scene loads, never held by the pause.
    static GameObject& CreateRoot(const std::string& name, int sortingOrder);
    // A child NAME of PARENT spanning ANCHORMIN..ANCHORMAX of it (fractions), grown by SIZE
    // (canvas units) around PIVOT placed at POSITION from the anchors.
    static GameObject& AddChild(GameObject& parent, const std::string& name, Vector2 anchorMin,
                                Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size);
    // A child covering PARENT.
    static GameObject& AddStretched(GameObject& parent, const std::string& name);
    // A plain quad of COLOR (or SPRITE) on OBJECT.
    static Image& AddImage(GameObject& object, Color color, const std::string& sprite = "");
    // A centred line of TEXT on OBJECT, FONTSIZE canvas units high.
    static Text& AddText(GameObject& object, const std::string& text, int fontSize,
                         Color color = Color::White());
};

}  // namespace dv::platform
