#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/MathTypes.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace dv {

class Canvas;
class GameObject;
class Graphic;
class Image;
class Text;

// Turns the UI of the loaded scenes into a UiDrawList, touching no GL. Active root canvases go
// in sortingOrder (stable for equal orders); within one, parents before children and earlier
// siblings first, so later quads cover earlier ones as the EventSystem assumes when it picks the
// topmost graphic. A scroll view's content is clipped to its viewport; a pressed button's own
// graphics are tinted darker; an image whose Transform is rotated is drawn turned about its
// pivot (a dial's needle), its children keep their own layout. An image whose sprite is
// "picture:NAME" shows that run-time picture (UiPictures) stretched over its rectangle. The layout
// follows Input's screen size, stretched onto the target if the target's size differs.
class UiDrawListBuilder {
public:
    // FONT may be null: text is then left out (and said so once).
    UiDrawListBuilder(std::shared_ptr<const SpriteAtlas> spriteAtlas,
                      std::shared_ptr<const FontAtlas> fontAtlas);

    // The UI for a WIDTH × HEIGHT pixel target (540 × 960 and up).
    UiDrawList Build(int width, int height);
    // The same into OUT, reusing its memory from frame to frame.
    void Build(int width, int height, UiDrawList& out);

    const std::shared_ptr<const SpriteAtlas>& Sprites() const { return sprites; }
    // Null when text is left out.
    const std::shared_ptr<const FontAtlas>& Font() const { return font; }

    // Colour multiplied into a button's graphics while it is held down.
    static constexpr Color kPressedTint{0.7f, 0.7f, 0.7f, 1.0f};

private:
    struct Pass {
        const Canvas* canvas = nullptr;
        Vector2 toTarget{1.0f};
        float scale = 1.0f;
        std::unordered_map<const GameObject*, Rect> clips;
        UiDrawList* out = nullptr;
    };

    void AddCanvas(const Canvas& canvas, UiDrawList& out);
    void CollectClips(Pass& pass) const;
    void Visit(const GameObject& object, const Rect& clip, Pass& pass);
    void AddGraphic(const Graphic& graphic, const Rect& rect, const Rect& clip, Pass& pass);
    void AddImage(const Image& image, const Rect& rect, const Color& color, const Rect& clip,
                  Pass& pass);
    // The sprite IMAGE names, or the white block (said once) when the atlas has none.
    SpriteFrame SpriteFrameOf(const Image& image);
    // For SPRITE "picture:NAME": sets FRAME to the whole picture and returns its id; 0 (draw
    // nothing) while NAME has no picture.
    static std::uint64_t PictureFrame(std::string_view sprite, SpriteFrame& frame);
    void AddText(const Text& text, const Rect& rect, const Rect& clip, Pass& pass);
    Rect ToTarget(const Rect& screenRect, const Pass& pass) const;
    // Appends the quads of TURNEDLIST turned by ROTATION about PIVOT (target pixels).
    static void AddTurned(const UiDrawList& turnedList, const Quaternion& rotation, Vector2 pivot,
                          const Rect& clip, UiDrawList& out);

    std::shared_ptr<const SpriteAtlas> sprites;
    std::shared_ptr<const FontAtlas> font;
    std::unordered_set<std::string> reportedSprites;
    bool reportedMissingFont = false;
    // An image laid out upright before it is turned, kept from frame to frame.
    UiDrawList upright;
};

}  // namespace dv
