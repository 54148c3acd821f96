/*
 * Builds and drives the canvas objects of one banner: a root holding an optional background strip
 * and the creative, whose button calls the tapped handler. The root's active flag is the shown
 * state, so SetShown, IsShown, Tap and Find all work from it. Create must run Build before handing
 * the view out, because the other methods use the strip, creative and button pointers without a
 * check.
 */
#include "platform/ads/LocalBannerView.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/overlay/OverlayUi.h"

namespace dv::platform {

LocalBannerView& LocalBannerView::Create(const std::string& network, const std::string& unit,
                                         const BannerPlacement& placement,
                                         std::function<void()> tapped) {
    GameObject& root =
        OverlayUi::CreateRoot("LocalBanner(" + network + ", " + unit + ")", kSortingOrder);
    auto* view = root.AddComponent<LocalBannerView>();
    view->network = network;
    view->unit = unit;
    view->tapped = std::move(tapped);
    view->Build(placement);
    root.SetActive(false);
    return *view;
}

LocalBannerView* LocalBannerView::Find(const std::string& network, const std::string& unit) {
    if (!Engine::Exists()) return nullptr;
    LocalBannerView* found = nullptr;
    // The true argument takes in inactive objects, which is what hidden views are.
    for (LocalBannerView* view : Object::FindObjectsOfType<LocalBannerView>(true)) {
        if (view->network != network || view->unit != unit) continue;
        // A view whose destruction was requested can still turn up here, for example after its
        // banner was replaced, and must not be returned for the unit.
        if (view->GetGameObject().IsDestroyRequested()) continue;
        if (view->IsShown()) return view;
        // Keeps the first hidden match as a fallback while the search goes on for a shown one.
        if (found == nullptr) found = view;
    }
    return found;
}

void LocalBannerView::Build(const BannerPlacement& placement) {
    GameObject& root = GetGameObject();
    const Vector2 anchor = placement.anchor;
    // A 50 dp banner becomes 50 * 1.125 = 56.25 canvas units high.
    const float height = static_cast<float>(placement.heightDp) * kCanvasUnitsPerDp;
    // A negative width means full width: the creative's anchors then span 0 to 1 across the root,
    // with no extra width added.
    const bool fullWidth = placement.widthDp < 0;
    const float width =
        fullWidth ? 0.0f : static_cast<float>(placement.widthDp) * kCanvasUnitsPerDp;

    // The same anchor.y serves as anchor and pivot, so at 0 the strip sits on the bottom edge and
    // grows upwards.
    GameObject& stripObject = OverlayUi::AddChild(root, "Strip", {0.0f, anchor.y}, {1.0f, anchor.y},
                                                  {0.5f, anchor.y}, {0.0f, 0.0f}, {0.0f, height});
    strip = &OverlayUi::AddImage(stripObject, Color::Clear());
    // The strip must not take presses, as it can be wider than the advert and only the creative
    // has a button.
    strip->raycastTarget = false;
    stripObject.SetActive(placement.fullWidthStrip);

    creative = fullWidth
                   ? &OverlayUi::AddChild(root, "Creative", {0.0f, anchor.y}, {1.0f, anchor.y},
                                          {0.5f, anchor.y}, {0.0f, 0.0f}, {0.0f, height})
                   : &OverlayUi::AddChild(root, "Creative", anchor, anchor, anchor, {0.0f, 0.0f},
                                          {width, height});
    OverlayUi::AddImage(*creative, {0.96f, 0.93f, 0.80f, 1.0f});
    GameObject& label = OverlayUi::AddStretched(*creative, "Label");
    // The text scales with the banner but stays at least 16: a height of 56.25 gives 19, one of
    // 281.25 gives 95.
    const int fontSize = std::max(16, static_cast<int>(height * 0.34f));
    OverlayUi::AddText(label, fmt::format("Advertisement \u00b7 test banner\n{}", network),
                       fontSize, {0.15f, 0.15f, 0.18f, 1.0f});
    button = creative->AddComponent<Button>();
    button->OnClick().AddListener([this] {
        if (tapped) tapped();
    });
}

void LocalBannerView::SetShown(bool shown) {
    if (GetGameObject().ActiveSelf() != shown) GetGameObject().SetActive(shown);
}

bool LocalBannerView::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void LocalBannerView::SetBackground(Color color) {
    strip->color = color;
}

Rect LocalBannerView::CreativeRect() const {
    return creative->GetComponent<RectTransform>()->GetRect();
}

bool LocalBannerView::Tap() {
    // Invoke would reach the listeners of a hidden button too, so the shown state is checked
    // first.
    if (!IsShown()) return false;
    button->OnClick().Invoke();
    return true;
}

}  // namespace dv::platform
