/*
 * Logs each toast and, while an engine exists, shows it through one view that is created when
 * first needed and then reused. The Ref starts empty, so the readers test it and report no toast
 * and empty text.
 */
#include "platform/toast/LocalToast.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/toast/LocalToastView.h"

namespace dv::platform {

LocalToast::~LocalToast() {
    // Destroys the root object that Create made, not just the view component on it.
    if (LocalToastView* shown = view.Get()) Object::Destroy(&shown->GetGameObject());
}

void LocalToast::Show(std::string_view text, Length length) {
    spdlog::info("Toast: {}", text);
    if (!Engine::Exists()) return;
    if (!view) view = &LocalToastView::Create();
    view->Show(std::string(text), length == Length::Long ? kLongSeconds : kShortSeconds);
}

bool LocalToast::IsShowing() const {
    const LocalToastView* shown = view.Get();
    return shown != nullptr && shown->IsShowing();
}

std::string LocalToast::ShownText() const {
    const LocalToastView* shown = view.Get();
    return shown != nullptr ? shown->ShownText() : std::string();
}

}  // namespace dv::platform
