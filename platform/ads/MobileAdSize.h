#pragma once

namespace dv::platform {

// A banner size of the mobile ads SDK in density-independent points; a width of -1 is the
// screen's full width.
struct MobileAdSize {
    int width = 320;
    int height = 50;

    static constexpr MobileAdSize Banner() { return {320, 50}; }
    static constexpr MobileAdSize SmartBanner() { return {-1, 50}; }
    static constexpr MobileAdSize MediumRectangle() { return {300, 250}; }
    static constexpr MobileAdSize IABBanner() { return {468, 60}; }
    static constexpr MobileAdSize Leaderboard() { return {728, 90}; }

    friend bool operator==(const MobileAdSize&, const MobileAdSize&) = default;
};

}  // namespace dv::platform
