#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/Rect.h"
#include "platform/ads/BannerPlacement.h"

namespace dv {
class Button;
class GameObject;
class Image;
}  // namespace dv

namespace dv::platform {

// A local banner as the game's UI draws it: a strip at its placement reading
// "Advertisement · test banner" and the network, above the game's canvases and below the
// full-screen advert. A tap on it calls the tapped handler.
class LocalBannerView : public Behaviour {
public:
    static constexpr int kSortingOrder = 31000;
    // Canvas units per density-independent point: a 320 x 50 banner spans a third of the
    // 1080-unit canvas.
    static constexpr float kCanvasUnitsPerDp = 1.125f;

    // Builds the view of NETWORK's banner for UNIT, hidden, on a root canvas object of its own.
    static LocalBannerView& Create(const std::string& network, const std::string& unit,
                                   const BannerPlacement& placement, std::function<void()> tapped);
    // NETWORK's view for UNIT that is shown, else one that is not; nullptr when there is none.
    static LocalBannerView* Find(const std::string& network, const std::string& unit);

    void SetShown(bool shown);
    bool IsShown() const;
    void SetBackground(Color color);
    // The advert's own rectangle in canvas units.
    Rect CreativeRect() const;
    // Taps it as a press on it does; false while it is not shown.
    bool Tap();

private:
    void Build(const BannerPlacement& placement);

    std::string network;
    std::string unit;
    std::function<void()> tapped;
    Image* strip = nullptr;
    GameObject* creative = nullptr;
    Button* button = nullptr;
};

}  // namespace dv::platform
