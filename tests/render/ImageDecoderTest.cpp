// Decoding PNG and JPEG bytes from outside the game: the pixels, and a clear refusal of damaged,
// hostile or oversized files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ImageDecoder.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace dv {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// A 3 × 2 picture: red, green, blue over half-transparent white, black, clear.
const Bytes kTexels = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                       255, 255, 255, 128, 0, 0,   0, 255, 0, 0, 0,   0};

Bytes Png(int width, int height, const Bytes& rgba) {
    Bytes file;
    stbi_write_png_to_func(Append, &file, width, height, 4, rgba.data(), width * 4);
    return file;
}

Bytes SmallPng() {
    return Png(3, 2, kTexels);
}

// A PNG whose header claims WIDTH × HEIGHT but holds only a 3 × 2 picture's data.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes file = SmallPng();
    // The IHDR chunk's width and height, big-endian, follow the signature and chunk header.
    for (int i = 0; i < 4; ++i) {
        file[16 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        file[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return file;
}

TEST(ImageDecoderTest, PngKeepsEveryTexelTopRowFirst) {
    const DecodedImage decoded = ImageDecoder::Decode(SmallPng());
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    ASSERT_EQ(decoded.image.Width(), 3);
    ASSERT_EQ(decoded.image.Height(), 2);
    EXPECT_EQ(decoded.image.Bytes(), kTexels) << "straight alpha, unchanged";
}

TEST(ImageDecoderTest, JpegDecodesToOpaqueRgba) {
    const Bytes orange = [] {
        Bytes rgb;
        for (int i = 0; i < 16 * 16; ++i) rgb.insert(rgb.end(), {240, 120, 20});
        return rgb;
    }();
    Bytes file;
    ASSERT_NE(stbi_write_jpg_to_func(Append, &file, 16, 16, 3, orange.data(), 95), 0);
    const DecodedImage decoded = ImageDecoder::Decode(file);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    ASSERT_EQ(decoded.image.Width(), 16);
    ASSERT_EQ(decoded.image.Height(), 16);
    const RgbaImage::Texel middle = decoded.image.At(8, 8);
    EXPECT_NEAR(middle.r, 240, 6);
    EXPECT_NEAR(middle.g, 120, 6);
    EXPECT_NEAR(middle.b, 20, 6);
    EXPECT_EQ(middle.a, 255);
}

TEST(ImageDecoderTest, RefusesBadOrOversizedFilesWithAReason) {
    struct Case {
        const char* name;
        Bytes bytes;
        ImageLimits limits;
        const char* reason;  // part of the error
    };
    const Bytes png = SmallPng();
    const Bytes truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    const Case cases[] = {
        {"zero bytes", {}, {}, "empty"},
        {"garbage", Bytes(200, 0x5a), {}, "not a readable PNG or JPEG"},
        {"truncated", truncated, {}, "damaged"},
        {"wider than allowed", png, {.maxWidth = 2}, "3 pixels wide, over the limit of 2"},
        {"higher than allowed", png, {.maxHeight = 1}, "2 pixels high, over the limit of 1"},
        {"more pixels than allowed", png, {.maxPixels = 5}, "6 pixels, over the limit of 5"},
        {"more bytes than allowed", png, {.maxBytes = png.size() - 1}, "bytes, over the limit"},
        {"header claims a huge picture",
         PngClaiming(5000, 5000),
         {},
         "5000 pixels wide, over the limit of 4096"},
        {"header claims too many pixels",
         PngClaiming(3000, 3000),
         {},
         "9000000 pixels, over the limit of 4194304"},
        {"header claims no pixels", PngClaiming(0, 2), {}, "not a readable PNG or JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedImage decoded = ImageDecoder::Decode(c.bytes, c.limits);
        EXPECT_FALSE(decoded.Ok());
        EXPECT_TRUE(decoded.image.Empty());
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
    }
}

// A JPEG whose first Huffman table claims SYMBOLS symbols in all (spread over its 16 code
// lengths) where the real table holds far fewer: the decoder we link would store them unchecked
// and write past the table.
Bytes JpegWithHuffmanTableOf(int symbols) {
    const Bytes grey(8 * 8 * 3, 128);
    Bytes file;
    stbi_write_jpg_to_func(Append, &file, 8, 8, 3, grey.data(), 90);
    for (std::size_t at = 2; at + 21 < file.size(); ++at) {
        if (file[at] != 0xFF || file[at + 1] != 0xC4) continue;
        // FF C4, two bytes of length, the class and id byte, then the 16 counts.
        for (int i = 0; i < 16; ++i) {
            file[at + 5 + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(symbols / 16 + (i < symbols % 16 ? 1 : 0));
        }
        return file;
    }
    ADD_FAILURE() << "the encoder wrote no Huffman table";
    return file;
}

TEST(ImageDecoderTest, RefusesJpegHuffmanTablesOverTheirSize) {
    for (const int symbols : {257, 512, 16 * 255}) {
        SCOPED_TRACE(symbols);
        const DecodedImage decoded = ImageDecoder::Decode(JpegWithHuffmanTableOf(symbols));
        EXPECT_FALSE(decoded.Ok());
        EXPECT_TRUE(decoded.image.Empty());
        EXPECT_NE(decoded.error.find("claims " + std::to_string(symbols) + " symbols"),
                  std::string::npos)
            << decoded.error;
    }
}

// The small PNG with its first IDAT chunk changed by EDIT (given the chunk's offset).
template <class Edit>
Bytes PngWithFirstIdat(Edit edit) {
    Bytes file = SmallPng();
    for (std::size_t at = 8; at + 8 <= file.size(); ++at) {
        if (std::equal(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       file.begin() + static_cast<std::ptrdiff_t>(at + 8), "IDAT")) {
            edit(file, at);
            return file;
        }
    }
    ADD_FAILURE() << "the encoder wrote no IDAT chunk";
    return file;
}

TEST(ImageDecoderTest, RefusesPngChunksTheDecoderMishandles) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        // The decoder would grow its buffer to the claimed 2 GiB before finding the data short.
        {"a chunk longer than the file", PngWithFirstIdat([](Bytes& file, std::size_t at) {
             for (std::size_t i = 0; i < 4; ++i) file[at + i] = i == 0 ? 0x7F : 0xFF;
         }),
         "claims 2147483647 bytes, more than the"},
        // An empty IDAT before the real one: the decoder copies zero bytes into no buffer.
        {"an empty first IDAT", PngWithFirstIdat([](Bytes& file, std::size_t at) {
             const Bytes empty = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
             file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), empty.begin(),
                         empty.end());
         }),
         "first IDAT chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedImage decoded = ImageDecoder::Decode(c.bytes);
        EXPECT_FALSE(decoded.Ok());
        EXPECT_TRUE(decoded.image.Empty());
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
    }
}

// Hostile bytes: every cut of a real file and random damage to it decode or fail, never crash
// (the sanitizer build is where this bites). A cut that loses only the end marker still holds
// the whole picture.
TEST(ImageDecoderTest, DamagedFilesNeverCrash) {
    const Bytes png = SmallPng();
    for (std::size_t size = 0; size < png.size(); ++size) {
        SCOPED_TRACE(size);
        const DecodedImage decoded = ImageDecoder::Decode(std::span(png.data(), size));
        if (decoded.Ok())
            EXPECT_EQ(decoded.image.Bytes(), kTexels);
        else
            EXPECT_TRUE(decoded.image.Empty());
    }
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        Bytes damaged = png;
        for (int flip = 0; flip < 4; ++flip) {
            damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        }
        const DecodedImage decoded = ImageDecoder::Decode(damaged, {.maxPixels = 64});
        EXPECT_EQ(decoded.Ok(), !decoded.image.Empty()) << decoded.error;
    }
}

}  // namespace
}  // namespace dv
