#pragma once

#include <memory>
#include <string>

#include "engine/ui/Rect.h"
#include "platform/ads/MobileAdPosition.h"
#include "platform/ads/MobileAdSize.h"
#include "platform/ads/MobileBannerView.h"

namespace dv::platform {

class LocalAdNetwork;
class LocalBanner;

// A banner of the local mobile network: drawn at its position and size once it has loaded
// (and while not hidden), reloaded every LocalBanner::kRefreshSeconds. A tap raises Clicked
// and Opened, then Closed in a later frame. Destroy (or the object's end) takes it off.
class LocalMobileBannerView : public MobileBannerView {
public:
    LocalMobileBannerView(std::shared_ptr<LocalAdNetwork> network, const std::string& unit,
                          MobileAdSize size, MobileAdPosition position);
    ~LocalMobileBannerView() override;
    LocalMobileBannerView(const LocalMobileBannerView&) = delete;
    LocalMobileBannerView& operator=(const LocalMobileBannerView&) = delete;

    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    const std::string& Unit() const { return unit; }
    MobileAdSize Size() const { return size; }
    MobileAdPosition Position() const { return position; }
    // Drawn now; its rectangle in canvas units; a tap on it (false when not drawn).
    bool IsVisible() const;
    Rect CanvasRect() const;
    bool Tap();

private:
    std::shared_ptr<LocalAdNetwork> network;
    std::string unit;
    MobileAdSize size;
    MobileAdPosition position;
    std::unique_ptr<LocalBanner> banner;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace dv::platform
