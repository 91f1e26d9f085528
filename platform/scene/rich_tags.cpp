/*
 * Recognises the inside of one rich-text tag by stripping a leading slash, splitting at the first
 * equals sign and matching the name against a fixed table. The value is a view into the caller's
 * text, so it lasts only as long as that text.
 */
#include "platform/scene/rich_tags.h"

#include <array>
#include <utility>

namespace kovalt {

std::optional<RichTag> ParseRichTag(std::string_view body) {
    RichTag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        tag.value = body.substr(eq + 1);
        // A lone quote is both front and back of the value; the length check keeps it from passing
        // as a pair, where size() - 2 would wrap around.
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front())
            tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    static constexpr std::array<std::pair<std::string_view, RichTagKind>, 6> kNames{{{"b", RichTagKind::Bold},
                                                                                     {"i", RichTagKind::Italic},
                                                                                     {"u", RichTagKind::Underline},
                                                                                     {"s", RichTagKind::Strike},
                                                                                     {"color", RichTagKind::Color},
                                                                                     {"size", RichTagKind::Size}}};
    for (auto [known, kind] : kNames) {
        // The match is exact: "B" or "b " is not a tag.
        if (name != known) continue;
        tag.kind = kind;
        return tag;
    }
    return std::nullopt;
}

}  // namespace kovalt
