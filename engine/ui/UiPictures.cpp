/*
 * Keeps run-time pictures in one process-wide map from name to image and id. Add stores an image
 * under a fresh id; drawing code turns a name into its id and the id back into the image, so an id
 * from before a replacement no longer resolves. The map and the id counter are shared without a
 * lock.
 */
#include "engine/ui/UiPictures.h"

#include <functional>
#include <map>
#include <utility>

namespace dv {

namespace {

struct Picture {
    RgbaImage image;
    std::uint64_t id = 0;
};

std::map<std::string, Picture, std::less<>>& Pictures() {
    static std::map<std::string, Picture, std::less<>> pictures;
    return pictures;
}

std::uint64_t NextId() {
    // Incremented before it is returned, so the first id is 1 and 0 stays free to mean no picture.
    // Clear leaves the counter running.
    static std::uint64_t last = 0;
    return ++last;
}

const Picture* FindPicture(std::string_view name) {
    const auto& pictures = Pictures();
    const auto found = pictures.find(name);
    return found != pictures.end() ? &found->second : nullptr;
}

}  // namespace

void UiPictures::Add(const std::string& name, RgbaImage image) {
    // Replacing assigns into the existing map entry, so a pointer Find gave earlier then shows the
    // new image; Remove and Clear leave such a pointer dangling.
    Pictures()[name] = {std::move(image), NextId()};
}

void UiPictures::Remove(std::string_view name) {
    auto& pictures = Pictures();
    if (const auto found = pictures.find(name); found != pictures.end()) pictures.erase(found);
}

const RgbaImage* UiPictures::Find(std::string_view name) {
    const Picture* picture = FindPicture(name);
    return picture != nullptr ? &picture->image : nullptr;
}

void UiPictures::Clear() {
    Pictures().clear();
}

std::string UiPictures::SpriteName(std::string_view name) {
    std::string sprite(kSpritePrefix);
    sprite += name;
    return sprite;
}

std::uint64_t UiPictures::Id(std::string_view name) {
    const Picture* picture = FindPicture(name);
    return picture != nullptr ? picture->id : 0;
}

// A handful of pictures at most, so a walk beats keeping a second index in step.
const RgbaImage* UiPictures::FindById(std::uint64_t id) {
    if (id == 0) return nullptr;
    for (const auto& [name, picture] : Pictures()) {
        if (picture.id == id) return &picture.image;
    }
    return nullptr;
}

}  // namespace dv
