// A downloaded picture (promotion images): decoded within the default limits and within the
// small limits of an icon, never larger than they allow.
#include <cstdint>
#include <cstdlib>

#include "engine/render/ImageDecoder.h"

namespace {

void DecodeWithin(const std::uint8_t* data, std::size_t size, const dv::ImageLimits& limits) {
    const dv::DecodedImage decoded = dv::ImageDecoder::Decode({data, size}, limits);
    if (!decoded.Ok()) {
        if (!decoded.image.Empty()) std::abort();
        return;
    }
    const dv::RgbaImage& image = decoded.image;
    const bool withinLimits =
        image.Width() > 0 && image.Height() > 0 && image.Width() <= limits.maxWidth &&
        image.Height() <= limits.maxHeight &&
        static_cast<std::int64_t>(image.Width()) * image.Height() <= limits.maxPixels;
    if (!withinLimits) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DecodeWithin(data, size, dv::ImageLimits{});
    dv::ImageLimits icon;
    icon.maxBytes = 64 * 1024;
    icon.maxWidth = 256;
    icon.maxHeight = 256;
    icon.maxPixels = 256 * 128;
    DecodeWithin(data, size, icon);
    return 0;
}
