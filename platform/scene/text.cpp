#include "platform/scene/text.h"

#include <array>

namespace kovalt {

namespace {
bool IsKnownTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    static constexpr std::array<std::string_view, 6> kTags{"b", "i", "u", "color", "size", "s"};
    for (auto known : kTags)
        if (tag == known || (tag.size() > known.size() && tag.substr(0, known.size()) == known &&
                             tag[known.size()] == '='))
            return true;
    return false;
}
}  // namespace

std::string Text::StripTags(std::string_view rich) {
    std::string plain;
    plain.reserve(rich.size());
    for (std::size_t i = 0; i < rich.size(); ++i) {
        if (rich[i] == '<') {
            auto close = rich.find('>', i);
            if (close != std::string_view::npos && IsKnownTag(rich.substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        plain.push_back(rich[i]);
    }
    return plain;
}

}  // namespace kovalt
