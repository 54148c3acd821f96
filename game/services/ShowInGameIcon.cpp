/*
 * Shows one promoted game as an icon and opens its store link on a tap. Awake finds the picture
 * component, OnEnable draws an entry and keeps its sprite and link in the fields, and
 * OnButtonClick opens the link kept there, so picture and link come from the same draw.
 */
#include "game/services/ShowInGameIcon.h"

#include <spdlog/spdlog.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/LogSafe.h"
#include "engine/device/UrlOpener.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Image.h"
#include "game/services/AdManager.h"
#include "game/services/PromoPick.h"

namespace QX {

void ShowInGameIcon::Describe(dv::FieldTable<ShowInGameIcon>& f) {
    f.Add("loadedsprite", &ShowInGameIcon::loadedsprite);
    f.Add("loadedlink", &ShowInGameIcon::loadedlink);
}

const dv::MethodTable& ShowInGameIcon::Methods() const {
    static const dv::MethodTable table({DV_METHOD(ShowInGameIcon, OnButtonClick)},
                                       &dv::Behaviour::Methods());
    return table;
}

void ShowInGameIcon::Awake() {
    thisimage = GetGameObject().GetComponent<dv::Image>();
}

void ShowInGameIcon::OnEnable() {
    const AdManager* manager = AdManager::instance.Get();
    const std::optional<std::size_t> pick = manager != nullptr && manager->IconLoaded
                                                ? PromoPick::Random(*manager, PromoSection::Icons)
                                                : std::nullopt;
    // No AdManager, icons not yet loaded and no showable entry all end here. Past this point
    // manager is not null, because a pick is made only with one.
    if (!pick) {
        GetGameObject().SetActive(false);
        return;
    }
    loadedsprite = manager->Images(PromoSection::Icons)[*pick];
    loadedlink = manager->StoreLinks(PromoSection::Icons)[*pick];
    if (thisimage) thisimage->sprite = loadedsprite;
    spdlog::info("Promotion icon links to {}", dv::LogSafe(loadedlink));
}

void ShowInGameIcon::OnButtonClick() {
    dv::UrlOpener::Open(loadedlink);
}

}  // namespace QX
