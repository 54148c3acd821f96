/*
 * Draws the toast as an overlay object that is built once and then switched on and off. Show sets
 * the text and an end time and activates the root; Update deactivates it when the clock gets
 * there. The root's active flag is what tells whether a toast shows.
 */
#include "platform/toast/LocalToastView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/overlay/OverlayClock.h"
#include "platform/overlay/OverlayUi.h"

namespace dv::platform {

LocalToastView& LocalToastView::Create() {
    GameObject& root = OverlayUi::CreateRoot("LocalToast", kSortingOrder);
    auto* view = root.AddComponent<LocalToastView>();
    // Must come before the view is handed out: Show and ShownText use label without a null test.
    view->Build();
    root.SetActive(false);
    return *view;
}

void LocalToastView::Build() {
    GameObject& box = OverlayUi::AddChild(GetGameObject(), "Box", {0.5f, 0.0f}, {0.5f, 0.0f},
                                          {0.5f, 0.0f}, {0.0f, 260.0f}, {900.0f, 120.0f});
    // The toast never takes a press: the game under it stays playable.
    OverlayUi::AddImage(box, {0.12f, 0.12f, 0.14f, 0.88f}, "rounded").raycastTarget = false;
    label = &OverlayUi::AddText(OverlayUi::AddStretched(box, "Text"), "", 44);
}

void LocalToastView::Show(const std::string& text, double seconds) {
    label->text = text;
    // A new toast replaces the old end time: 2 s from 10.0 ends at 12.0, but 3.5 s shown at 11.0
    // moves that to 14.5.
    hideAt = OverlayClock::Now() + seconds;
    GetGameObject().SetActive(true);
}

bool LocalToastView::IsShowing() const {
    return GetGameObject().ActiveSelf();
}

// Hiding does not clear the label, so this still returns the last text afterwards.
const std::string& LocalToastView::ShownText() const {
    return label->text;
}

void LocalToastView::Update() {
    if (OverlayClock::Now() + OverlayClock::kSlack >= hideAt) GetGameObject().SetActive(false);
}

}  // namespace dv::platform
