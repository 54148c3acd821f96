// The cross-promotion feed: parsed and read section by section as the feed reader does,
// never listing more entries or links than the feed's numbering allows.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/services/PromoFeedDocument.h"
#include "tests/fuzz/FuzzSupport.h"

using QX::PromoFeedDocument;
using QX::PromoSection;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    std::string error;
    if (!PromoFeedDocument::Load(document, dv::fuzz::AsText(data, size), error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    const pugi::xml_node holder = PromoFeedDocument::SectionsHolder(document);
    if (!holder) return 0;
    for (const PromoSection section :
         {PromoSection::MoreGames, PromoSection::Icons, PromoSection::Landscape}) {
        const PromoFeedDocument::Entries entries = PromoFeedDocument::ReadSection(holder, section);
        const auto most = static_cast<std::size_t>(PromoFeedDocument::kMaxEntries);
        if (entries.images.size() > most || entries.links.size() > entries.images.size()) {
            std::abort();
        }
    }
    return 0;
}
