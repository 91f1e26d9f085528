/*
 * Gets the plain text by appending the runs between tags and ignoring each tag the scanner
 * reports.
 */
#include "platform/scene/text.h"

#include "platform/scene/rich_tags.h"

namespace kovalt {

std::string Text::StripTags(std::string_view rich) {
    std::string plain;
    plain.reserve(rich.size());
    ScanRichText(
        rich, [&](std::string_view text) { plain.append(text); }, [](const RichTag&) {});
    return plain;
}

}  // namespace kovalt
