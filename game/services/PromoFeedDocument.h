#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "game/services/PromoSection.h"

namespace QX {

// The cross-promotion feed as XML: the element that holds the three sections, and each
// section's numbered entries (image address n and store link n, n from 1).
class PromoFeedDocument {
public:
    // How one section is written in the feed.
    struct Format {
        const char* element;         // the section's element under the holder
        const char* imageAttribute;  // + n: the image address of entry n (from 1)
        const char* linkAttribute;   // + n: the store link of entry n
    };
    // One section as read: its element (empty when absent) and its entries in order.
    struct Entries {
        pugi::xml_node node;
        std::vector<std::string> images;
        std::vector<std::string> links;
    };

    // Entries a section may hold: attributes 1..10.
    static constexpr int kMaxEntries = 10;

    static const Format& FormatOf(PromoSection section);
    // Parses BODY into DOCUMENT; false with ERROR ("what (at byte N)") when it is not XML.
    static bool Load(pugi::xml_document& document, std::string_view body, std::string& error);
    // The element that holds the sections: the root element, or the first child of it that
    // does; empty when neither does.
    static pugi::xml_node SectionsHolder(const pugi::xml_document& document);
    // SECTION under HOLDER: its images, and no more links than images were found.
    static Entries ReadSection(const pugi::xml_node& holder, PromoSection section);
};

}  // namespace QX
