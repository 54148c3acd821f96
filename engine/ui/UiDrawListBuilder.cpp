/*
 * Walks the object tree of each active root canvas and appends the quads of its images and texts
 * to a UiDrawList. Build orders the canvases; AddCanvas fills a Pass with the scales, the output
 * list and the scroll view clips, and Visit carries it down the tree, narrowing the clip on the
 * way. CollectClips has to run before Visit, which looks the clips up by object. AddGraphic sends
 * a graphic to AddText or AddImage, which leave the layout to UiTextLayout and UiImageGeometry.
 * What has been reported missing is remembered across frames, so a warning is not repeated every
 * frame.
 */
#include "engine/ui/UiDrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogSafe.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImageGeometry.h"
#include "engine/ui/UiPictures.h"
#include "engine/ui/UiTextLayout.h"

namespace dv {

namespace {

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Quads laid out before turning are not culled: turned, they may come into the clip.
constexpr Rect kNoClip{-1.0e7f, -1.0e7f, 2.0e7f, 2.0e7f};

// A unit quaternion with x, y and z near 0 is the identity or its negation; both turn nothing, so
// w need not be looked at.
bool IsUpright(const Quaternion& rotation) {
    constexpr float kTiny = 1.0e-6f;
    return std::abs(rotation.x) < kTiny && std::abs(rotation.y) < kTiny &&
           std::abs(rotation.z) < kTiny;
}

// Looks at the object itself only, so a label on a child of the pressed button keeps its colour.
bool IsPressedButton(const GameObject& object) {
    const auto* button = object.GetComponent<Button>();
    return button != nullptr && button->IsActiveAndEnabled() && button->IsPressed();
}

}  // namespace

UiDrawListBuilder::UiDrawListBuilder(std::shared_ptr<const SpriteAtlas> spriteAtlas,
                                     std::shared_ptr<const FontAtlas> fontAtlas)
    : sprites(std::move(spriteAtlas)), font(std::move(fontAtlas)) {}

UiDrawList UiDrawListBuilder::Build(int width, int height) {
    UiDrawList list;
    Build(width, height, list);
    return list;
}

void UiDrawListBuilder::Build(int width, int height, UiDrawList& out) {
    out.Reset(width, height);
    std::vector<Canvas*> canvases = Object::FindObjectsOfType<Canvas>();
    // Nested canvases are left out because Visit reaches them through their root; kept here, their
    // graphics would be drawn twice. Their own sortingOrder plays no part.
    std::erase_if(canvases, [](const Canvas* canvas) {
        return !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas();
    });
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (const Canvas* canvas : canvases) AddCanvas(*canvas, out);
}

void UiDrawListBuilder::AddCanvas(const Canvas& canvas, UiDrawList& out) {
    Pass pass;
    pass.canvas = &canvas;
    const Vector2 screen = Input::ScreenSize();
    // Layout is in screen pixels, quads in target pixels: a 540 × 960 screen on a 1080 × 1920
    // target gives (2, 2).
    pass.toTarget = {static_cast<float>(out.Width()) / screen.x,
                     static_cast<float>(out.Height()) / screen.y};
    // Borders and font sizes have one scale for both axes, so an uneven stretch takes the smaller:
    // factors 2 and 1.5 with a canvas scale of 1 give 1.5.
    pass.scale = canvas.ScaleFactor() * std::min(pass.toTarget.x, pass.toTarget.y);
    pass.out = &out;
    CollectClips(pass);
    Visit(canvas.GetGameObject(), out.TargetRect(), pass);
}

// Each scroll view's content, with the viewport it shows through.
void UiDrawListBuilder::CollectClips(Pass& pass) const {
    for (const ScrollRect* scroll :
         pass.canvas->GetGameObject().GetComponentsInChildren<ScrollRect>()) {
        const RectTransform* content = scroll->content.Get();
        if (!scroll->IsActiveAndEnabled() || content == nullptr) continue;
        const RectTransform* view = scroll->viewport.Get();
        // Without a viewport the scroll view's own rectangle is the window; lacking that too, it
        // adds no clip.
        if (view == nullptr) view = scroll->GetComponent<RectTransform>();
        if (view == nullptr) continue;
        // Keyed by the content object, so the clip begins there and the scroll view's own graphics
        // are not cut by it.
        pass.clips[&content->GetGameObject()] = ToTarget(view->ScreenRect(), pass);
    }
}

void UiDrawListBuilder::Visit(const GameObject& object, const Rect& parentClip, Pass& pass) {
    if (!object.ActiveInHierarchy()) return;
    // A switched-off nested canvas hides everything under it, as it does for presses.
    if (const auto* nested = object.GetComponent<Canvas>();
        nested != nullptr && !nested->IsEnabled())
        return;
    Rect clip = parentClip;
    // Intersecting, rather than replacing, keeps a scroll view inside another from showing beyond
    // the outer viewport.
    if (auto found = pass.clips.find(&object); found != pass.clips.end())
        clip = clip.Intersection(found->second);
    // An object without a RectTransform draws nothing itself, yet its children are still visited.
    if (const auto* rectTransform = object.GetComponent<RectTransform>()) {
        const Rect rect = ToTarget(rectTransform->ScreenRect(), pass);
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->IsActiveAndEnabled()) AddGraphic(*graphic, rect, clip, pass);
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        Visit(child->GetGameObject(), clip, pass);
    }
}

void UiDrawListBuilder::AddGraphic(const Graphic& graphic, const Rect& rect, const Rect& clip,
                                   Pass& pass) {
    // Text leaves before the tint below because its colours sit in its runs, which AddText tints
    // itself.
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        AddText(*text, rect, clip, pass);
        return;
    }
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (image == nullptr) return;
    Color color = image->GetColor();
    if (IsPressedButton(graphic.GetGameObject())) color = Multiply(color, kPressedTint);
    if (color.a <= 0.0f) return;
    AddImage(*image, rect, color, clip, pass);
}

void UiDrawListBuilder::AddImage(const Image& image, const Rect& rect, const Color& color,
                                 const Rect& clip, Pass& pass) {
    std::uint64_t picture = 0;
    // An image with no sprite name keeps this borderless white block and so shows as a box in its
    // plain colour. Picture id 0 means the atlas is sampled.
    SpriteFrame frame{sprites->WhiteUv(), 0.0f, Vector2(0.0f)};
    if (image.sprite.starts_with(UiPictures::kSpritePrefix)) {
        picture = PictureFrame(image.sprite, frame);
        if (picture == 0) return;
    } else if (!image.sprite.empty()) {
        frame = SpriteFrameOf(image);
    }
    // The sprite's border becomes target pixels here: 12 at scale 1.5 covers 18.
    const UiImageGeometry geometry(frame, frame.border * pass.scale, picture);
    const Quaternion rotation = image.GetTransform().Rotation();
    const auto* rectTransform = image.GetComponent<RectTransform>();
    if (IsUpright(rotation) || rectTransform == nullptr) {
        geometry.Append(image, rect, color, clip, *pass.out);
        return;
    }
    // This scratch list serves every turned image, so it must be emptied first, or the previous
    // image's quads would be turned and drawn again.
    upright.Reset(pass.out->Width(), pass.out->Height());
    geometry.Append(image, rect, color, kNoClip, upright);
    // The pivot is a fraction of the rectangle: for one at (100, 200), sized 40 × 80, pivot (0.5,
    // 0) is the point (120, 200).
    AddTurned(upright, rotation, rect.Min() + rect.Size() * rectTransform->pivot, clip, *pass.out);
}

SpriteFrame UiDrawListBuilder::SpriteFrameOf(const Image& image) {
    if (const SpriteFrame* found = sprites->Find(image.sprite)) return *found;
    // The insertion succeeds only for a name not seen before, which limits the warning to one per
    // sprite name, whichever images use it.
    if (reportedSprites.insert(image.sprite).second) {
        spdlog::warn("UI: no sprite named '{}' (image '{}'); drawing a plain box",
                     LogSafe(image.sprite), image.GetGameObject().Name());
    }
    return {sprites->WhiteUv(), 0.0f, Vector2(0.0f)};
}

// A picture covers its whole texture, stretched: no border, whatever its size.
std::uint64_t UiDrawListBuilder::PictureFrame(std::string_view sprite, SpriteFrame& frame) {
    // Relies on the caller having checked the prefix: substr throws if the string is shorter than
    // that.
    const std::string_view name = sprite.substr(UiPictures::kSpritePrefix.size());
    const RgbaImage* image = UiPictures::Find(name);
    if (image == nullptr || image->Empty()) return 0;
    frame = {Rect{0.0f, 0.0f, 1.0f, 1.0f}, 0.0f,
             Vector2(static_cast<float>(image->Width()), static_cast<float>(image->Height()))};
    return UiPictures::Id(name);
}

void UiDrawListBuilder::AddTurned(const UiDrawList& turnedList, const Quaternion& rotation,
                                  Vector2 pivot, const Rect& clip, UiDrawList& out) {
    for (UiQuad quad : turnedList.Quads()) {
        // The screen is the plane z = 0 seen along +z: a turn about z spins the quad, one about
        // x or y foreshortens it (a coin's flip).
        for (Vector2& corner : quad.positions) {
            // Only x and y are kept, so there is no perspective: turned 60° about y, a corner 20
            // to the right of the pivot lands 10 to its right.
            const Vector3 turned = rotation * Vector3(corner - pivot, 0.0f);
            corner = pivot + Vector2(turned.x, turned.y);
        }
        // The real clip replaces the wide one used for layout before Add culls by the turned
        // bounds.
        quad.clip = clip;
        out.Add(quad);
    }
}

void UiDrawListBuilder::AddText(const Text& text, const Rect& rect, const Rect& clip, Pass& pass) {
    if (font == nullptr) {
        if (!reportedMissingFont) spdlog::warn("UI: no font loaded; text is not drawn");
        reportedMissingFont = true;
        return;
    }
    if (text.fontSize <= 0 || text.text.empty()) return;
    // The runs are a local vector, so tinting them leaves the component's own colours alone.
    std::vector<TextRun> runs = text.Runs();
    if (IsPressedButton(text.GetGameObject())) {
        for (TextRun& run : runs) run.color = Multiply(run.color, kPressedTint);
    }
    // Size 24 at scale 1.5 is laid out at 36. The object's rotation is not passed on, so text
    // stays upright where an image would turn.
    UiTextLayout layout(*font, static_cast<float>(text.fontSize) * pass.scale);
    layout.Append(runs, rect, text.alignment, clip, *pass.out);
}

// Scales each axis by its own factor without an offset, so both spaces share their origin.
Rect UiDrawListBuilder::ToTarget(const Rect& screenRect, const Pass& pass) const {
    return {screenRect.x * pass.toTarget.x, screenRect.y * pass.toTarget.y,
            screenRect.width * pass.toTarget.x, screenRect.height * pass.toTarget.y};
}

}  // namespace dv
