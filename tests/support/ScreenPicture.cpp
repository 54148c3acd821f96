/*
 * Captures a frame to a PNG file and decodes it into memory, where single texels can be checked.
 */
#include "tests/support/ScreenPicture.h"

#include <cstdlib>
#include <system_error>

#include "engine/render/Screenshot.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace dv::test {

ScreenPicture::~ScreenPicture() {
    if (pixels != nullptr) stbi_image_free(pixels);
}

bool ScreenPicture::Take(Engine& engine, const std::filesystem::path& file, int pictureWidth,
                         int pictureHeight) {
    if (!Screenshot::Capture(engine, file, 1, pictureWidth, pictureHeight)) return false;
    if (const char* keep = std::getenv("DV_PICTURE_DIR"); keep != nullptr && *keep != '\0') {
        // A failed copy is ignored and does not change the result.
        std::error_code ignored;
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    if (pixels != nullptr) stbi_image_free(pixels);
    int channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, which the stride in At relies on.
    pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    return pixels != nullptr && width == pictureWidth && height == pictureHeight;
}

RgbaImage::Texel ScreenPicture::At(int x, int y) const {
    // Rows are stored from the top: at height 960, y = 0 reads row 959. Needs a loaded picture and
    // a point inside it.
    const stbi_uc* texel = pixels + ((height - 1 - y) * width + x) * 4;
    return {texel[0], texel[1], texel[2], texel[3]};
}

}  // namespace dv::test
