#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace dv {

// Pictures made while the game runs (a downloaded promotion image), drawn by an Image whose
// sprite is "picture:NAME" stretched over its rectangle. Main thread only; a picture removed or
// never added draws nothing.
class UiPictures {
public:
    // What an Image's sprite starts with to show a picture.
    static constexpr std::string_view kSpritePrefix = "picture:";

    // Adds or replaces the picture NAME (straight RGBA, top row first).
    static void Add(const std::string& name, RgbaImage image);
    static void Remove(std::string_view name);
    // The picture NAME, or nullptr.
    static const RgbaImage* Find(std::string_view name);
    // Drops every picture (an engine shutting down, a test starting afresh).
    static void Clear();
    // "picture:" + NAME, what Image::sprite names to show it.
    static std::string SpriteName(std::string_view name);

    // Drawing side. A number naming one added image: a new one on every Add, never reused, so
    // a renderer knows when to upload again. 0 when NAME has no picture.
    static std::uint64_t Id(std::string_view name);
    // The image that Add gave ID, or nullptr once it was replaced or removed.
    static const RgbaImage* FindById(std::uint64_t id);
};

}  // namespace dv
