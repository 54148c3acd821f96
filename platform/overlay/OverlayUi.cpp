/*
 * Builds overlay interface objects in code. A caller starts with CreateRoot, hangs laid-out
 * children below it with AddChild or AddStretched, and then puts an image or text on them. The
 * helpers keep no state and destroy nothing, so the caller must remove the root when the overlay
 * is done.
 */
#include "platform/overlay/OverlayUi.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace dv::platform {

GameObject& OverlayUi::CreateRoot(const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    // An overlay has to keep running while the game is paused, or its countdowns and buttons would
    // stop with it.
    root->SetPauseMode(PauseMode::Always);
    Engine::Current().Scenes().DontDestroyOnLoad(*root);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return *root;
}

GameObject& OverlayUi::AddChild(GameObject& parent, const std::string& name, Vector2 anchorMin,
                                Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    // Created in the parent's scene, so a child of a persistent root starts out where the root
    // lives and not in whichever scene is current.
    GameObject* child = GameObject::Create(name, parent.GetScene());
    child->GetTransform().SetParent(&parent.GetTransform(), false);
    auto* rect = child->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *child;
}

GameObject& OverlayUi::AddStretched(GameObject& parent, const std::string& name) {
    // Anchors at opposite corners with zero extra size make the child exactly as large as its
    // parent: 800 by 600 in a parent of 800 by 600, and it follows when the parent changes.
    return AddChild(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                    {0.0f, 0.0f});
}

Image& OverlayUi::AddImage(GameObject& object, Color color, const std::string& sprite) {
    auto* image = object.AddComponent<Image>();
    image->color = color;
    image->sprite = sprite;
    return *image;
}

Text& OverlayUi::AddText(GameObject& object, const std::string& text, int fontSize, Color color) {
    auto* label = object.AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // Text is shown literally, so tags inside a caller's string are not taken as styling.
    label->richText = false;
    // A label never takes a press from the widget under it.
    label->raycastTarget = false;
    return *label;
}

}  // namespace dv::platform
