/*
 * Turns each network's banner position into a screen anchor and pairs it with a size and the strip
 * flag. Mobile positions are first mapped to the mediation position of the same name, so one table
 * of anchors serves both networks.
 */
#include "platform/ads/BannerPlacement.h"

namespace dv::platform {
namespace {

Vector2 AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return {0.5f, 1.0f};
        case BannerPosition::TopLeft:
            return {0.0f, 1.0f};
        case BannerPosition::TopRight:
            return {1.0f, 1.0f};
        case BannerPosition::BottomLeft:
            return {0.0f, 0.0f};
        case BannerPosition::BottomRight:
            return {1.0f, 0.0f};
        case BannerPosition::Center:
            return {0.5f, 0.5f};
        case BannerPosition::Bottom:
            // Bottom leaves the switch and shares the final return with values outside the
            // enumerators, so an unexpected number still gives bottom centre.
            break;
    }
    return {0.5f, 0.0f};
}

// Matches by name instead of casting, so the two enums need not share numeric values.
BannerPosition SameNamed(MobileAdPosition position) {
    switch (position) {
        case MobileAdPosition::Top:
            return BannerPosition::Top;
        case MobileAdPosition::TopLeft:
            return BannerPosition::TopLeft;
        case MobileAdPosition::TopRight:
            return BannerPosition::TopRight;
        case MobileAdPosition::BottomLeft:
            return BannerPosition::BottomLeft;
        case MobileAdPosition::BottomRight:
            return BannerPosition::BottomRight;
        case MobileAdPosition::Center:
            return BannerPosition::Center;
        case MobileAdPosition::Bottom:
            break;
    }
    return BannerPosition::Bottom;
}

}  // namespace

BannerPlacement BannerPlacement::Mediation(BannerPosition position, int widthDp, int heightDp) {
    return {AnchorOf(position), widthDp, heightDp, true};
}

BannerPlacement BannerPlacement::Mobile(MobileAdPosition position, MobileAdSize size) {
    return {AnchorOf(SameNamed(position)), size.width, size.height, false};
}

}  // namespace dv::platform
