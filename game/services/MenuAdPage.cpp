/*
 * Runs a promotion page that picks a random game, shows its picture and opens its store link on
 * request. LoadImg and ShowAdInGamea differ only in their delay and share OpenAfter, which fills
 * the page through ShowRandomEntry before it waits and switches it on. Pictures and links come
 * from the AdManager, and the chosen link is kept in url for Openad.
 */
#include "game/services/MenuAdPage.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/device/UrlOpener.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Image.h"
#include "game/services/AdManager.h"
#include "game/services/PromoPick.h"

namespace QX {

dv::Ref<MenuAdPage> MenuAdPage::instance;

namespace {
constexpr float kLoadImgDelay = 3.0f;
constexpr float kShowInGameDelay = 0.2f;
}  // namespace

void MenuAdPage::Describe(dv::FieldTable<MenuAdPage>& f) {
    f.Add("MenuAdImg", &MenuAdPage::MenuAdImg);
    f.Add("CloseBtn", &MenuAdPage::CloseBtn);
    f.Add("portraitloaded", &MenuAdPage::portraitloaded);
    f.Add("iconLoaded", &MenuAdPage::iconLoaded);
    f.Add("LandscapeLoaded", &MenuAdPage::LandscapeLoaded);
    f.Add("url", &MenuAdPage::url);
}

const dv::MethodTable& MenuAdPage::Methods() const {
    static const dv::MethodTable table(
        {DV_METHOD(MenuAdPage, Openad), DV_METHOD(MenuAdPage, Close)}, &dv::Behaviour::Methods());
    return table;
}

void MenuAdPage::Awake() {
    instance = this;
    // The page starts hidden; OpenAfter switches it on again.
    GetGameObject().SetActive(false);
    if (CloseBtn) CloseBtn->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

dv::Routine MenuAdPage::LoadImg() {
    return OpenAfter(kLoadImgDelay);
}

dv::Routine MenuAdPage::ShowAdInGamea() {
    return OpenAfter(kShowInGameDelay);
}

dv::Routine MenuAdPage::OpenAfter(float delay) {
    const dv::Ref<MenuAdPage> self(this);
    // Choosing before the wait means a page with nothing to show ends here, without a delay and
    // without being opened.
    if (!ShowRandomEntry()) co_return;
    co_await dv::WaitForSeconds(delay);
    // The menu may have gone (and its page with it) while this waited on another object.
    if (!self) co_return;
    GetGameObject().SetActive(true);
}

bool MenuAdPage::ShowRandomEntry() {
    // The landscape section opens the page too, with the promotion page's own pictures.
    const AdManager* manager = AdManager::instance.Get();
    // No manager and no showable entry both end as an empty pick. The index is used for the
    // picture and the link alike, so the two MoreGames lists must run in parallel.
    const std::optional<std::size_t> pick =
        manager != nullptr ? PromoPick::Random(*manager, PromoSection::MoreGames) : std::nullopt;
    if (!pick) {
        spdlog::info("No promotion image to show: the page stays closed");
        return false;
    }
    if (MenuAdImg) MenuAdImg->sprite = manager->Images(PromoSection::MoreGames)[*pick];
    url = manager->StoreLinks(PromoSection::MoreGames)[*pick];
    return true;
}

void MenuAdPage::Openad() {
    dv::UrlOpener::Open(url);
}

void MenuAdPage::Close() {
    GetGameObject().SetActive(false);
}

// Only records which section is ready; it neither picks a picture nor opens the page.
void MenuAdPage::SetImagesReady(PromoSection section) {
    switch (section) {
        case PromoSection::MoreGames:
            portraitloaded = true;
            break;
        case PromoSection::Icons:
            iconLoaded = true;
            break;
        case PromoSection::Landscape:
            LandscapeLoaded = true;
            break;
    }
}

}  // namespace QX
