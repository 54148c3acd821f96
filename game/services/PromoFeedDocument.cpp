/*
 * Reads promotion image and link values out of an XML feed. Load parses the text, SectionsHolder
 * finds the element that contains the sections, and ReadSection collects one section's numbered
 * attributes from it. FormatOf supplies the element and attribute names, so the reading code is
 * the same for each section.
 */
#include "game/services/PromoFeedDocument.h"

#include <array>

namespace QX {

namespace {

constexpr std::array<const char*, 3> kSectionElements = {"moregames", "iconpromo",
                                                         "landscapepromo"};

bool HoldsSection(const pugi::xml_node& node) {
    for (const char* element : kSectionElements) {
        if (node.child(element)) return true;
    }
    return false;
}

// The values of PREFIX + n for n = 1..COUNT that are present, in order.
std::vector<std::string> NumberedValues(const pugi::xml_node& node, const char* prefix, int count) {
    // An attribute that is present but empty still counts, and absent numbers leave no gap: with 1
    // and 3 present, the result has two values.
    std::vector<std::string> values;
    for (int n = 1; n <= count; ++n) {
        const std::string name = prefix + std::to_string(n);
        if (const pugi::xml_attribute attribute = node.attribute(name.c_str())) {
            values.emplace_back(attribute.value());
        }
    }
    return values;
}

}  // namespace

const PromoFeedDocument::Format& PromoFeedDocument::FormatOf(PromoSection section) {
    static const Format moreGames{"moregames", "mgImgLink", "mgLinkto"};
    static const Format icons{"iconpromo", "iconimg", "iconLinkto"};
    static const Format landscape{"landscapepromo", "landscImgLink", "landLinkto"};
    switch (section) {
        case PromoSection::Icons:
            return icons;
        case PromoSection::Landscape:
            return landscape;
        case PromoSection::MoreGames:
            break;
    }
    return moreGames;
}

bool PromoFeedDocument::Load(pugi::xml_document& document, std::string_view body,
                             std::string& error) {
    // load_buffer parses a copy, so body may be released once Load returns. ERROR is written only
    // on failure.
    const pugi::xml_parse_result parsed = document.load_buffer(body.data(), body.size());
    if (parsed) return true;
    error = std::string(parsed.description()) + " (at byte " + std::to_string(parsed.offset) + ")";
    return false;
}

pugi::xml_node PromoFeedDocument::SectionsHolder(const pugi::xml_document& document) {
    // The root is tried first, then its direct children in document order; deeper elements are not
    // searched. A null node means no section was found.
    const pugi::xml_node root = document.document_element();
    if (HoldsSection(root)) return root;
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() == pugi::node_element && HoldsSection(child)) return child;
    }
    return {};
}

PromoFeedDocument::Entries PromoFeedDocument::ReadSection(const pugi::xml_node& holder,
                                                          PromoSection section) {
    const Format& format = FormatOf(section);
    Entries entries;
    // The node is a handle into the parsed document, which must outlive it; the strings below are
    // copies. An absent section returns a null node and empty lists.
    entries.node = holder.child(format.element);
    if (!entries.node) return entries;
    entries.images = NumberedValues(entries.node, format.imageAttribute, kMaxEntries);
    // The links are numbered like the images: no more of them are read than images were found.
    entries.links =
        NumberedValues(entries.node, format.linkAttribute, static_cast<int>(entries.images.size()));
    return entries;
}

}  // namespace QX
