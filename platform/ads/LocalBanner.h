#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/BannerPlacement.h"

namespace dv::platform {

class LocalAdNetwork;
class LocalBannerView;

// One banner (or medium rectangle) of a local network: a load answers after the format's
// loadSeconds, filled or not by a seeded draw, and the banner loads again every
// kRefreshSeconds after that. It is drawn while it is loaded and wanted on the screen; each
// loaded advert counts one impression (and its payment) the first time it is drawn.
class LocalBanner {
public:
    static constexpr double kRefreshSeconds = 30.0;

    struct Events {
        std::function<void()> loaded;
        std::function<void(const AdError&)> loadFailed;
        std::function<void()> impression;  // drawn for the first time: paid
        std::function<void()> clicked;
    };

    LocalBanner(LocalAdNetwork& network, AdFormat format, const std::string& unit,
                const BannerPlacement& placement, Events events);
    ~LocalBanner();
    LocalBanner(const LocalBanner&) = delete;
    LocalBanner& operator=(const LocalBanner&) = delete;

    // Starts a load now (a load already on its way is superseded).
    void Load();
    // Whether the game wants it on the screen; it shows once it has loaded.
    void SetWanted(bool wanted);
    void SetBackground(Color color);
    bool IsLoaded() const { return loaded; }
    // Drawn on the screen now.
    bool IsVisible() const;
    // The advert's rectangle in canvas units.
    Rect CanvasRect() const;
    // Taps it as a press on it does; false while it is not drawn.
    bool Tap();

private:
    void Answer(int load, bool fills);
    void Refresh();

    LocalAdNetwork& network;
    AdFormat format;
    Events events;
    Ref<LocalBannerView> view;
    bool wanted = false;
    bool loaded = false;
    bool impressionCounted = false;
    int loadNumber = 0;  // answers of superseded loads are dropped
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace dv::platform
