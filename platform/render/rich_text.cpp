/*
 * Turns a label's text into lines of styled runs. ParseRichText gives a Builder the whole text or,
 * for rich text, the stretches and tags in the order ScanRichText reports them. The Builder keeps
 * the open tags in a list and works out the style afresh from the base for each stretch, so a tag
 * affects only text appended after it.
 */
#include "platform/render/rich_text.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/scene/rich_tags.h"

namespace kovalt {

namespace {

// The whole string has to be a number: from_chars alone would stop at the g of "1g" and report 1,
// so the end is checked too.
std::optional<int> Hex(std::string_view digits) {
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, Color>, 12> kNamed{{
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    }};
    for (auto [name, color] : kNamed)
        if (value == name) return color;
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    auto channel = [&](std::size_t index, std::size_t width) -> std::optional<float> {
        auto digits = value.substr(index * width, width);
        auto v = Hex(digits);
        if (!v) return std::nullopt;
        // A single digit counts as if written twice: 8 becomes 8 * 17 = 136, which is 0x88, and f
        // becomes 255.
        return width == 1 ? static_cast<float>(*v * 17) / 255.0f : static_cast<float>(*v) / 255.0f;
    };
    // Three or four digits mean one per channel, six or eight mean two; any other length is no
    // colour.
    std::size_t width = (value.size() == 3 || value.size() == 4) ? 1 : (value.size() == 6 || value.size() == 8) ? 2 : 0;
    if (width == 0) return std::nullopt;
    auto r = channel(0, width), g = channel(1, width), b = channel(2, width);
    auto a = value.size() / width == 4 ? channel(3, width) : std::optional<float>(1.0f);
    if (!r || !g || !b || !a) return std::nullopt;
    return Color{*r, *g, *b, *a};
}

// With a base of 48, "50%" gives 24 and "50" gives 50. The limit of 1000 applies to the number as
// written, before the percentage is taken.
std::optional<float> ParseSize(std::string_view value, float base) {
    bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    float number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc{} || end != value.data() + value.size() || number <= 0 || number > 1000) return std::nullopt;
    return percent ? base * number / 100 : number;
}

class Builder {
public:
    // Starts with one empty line, so Append can rely on lines_.back() and an empty text still
    // gives a line.
    explicit Builder(const TextStyle& base) : base_(base) { lines_.emplace_back(); }

    void Append(std::string_view text) {
        if (text.empty()) return;
        const TextStyle style = Current();
        for (char c : text) {
            // "\r\n" is one break, and a "\r" is never drawn as a glyph.
            const bool afterReturn = lastWasReturn_;
            lastWasReturn_ = c == '\r';
            if (c == '\n' && afterReturn) continue;
            if (c == '\n' || c == '\r') {
                // A break opens a line at once, so "a\n\nb" gives three lines, the middle one
                // without runs.
                lines_.emplace_back();
                continue;
            }
            TextLine& line = lines_.back();
            // Text in an unchanged style joins the run before it, so a tag that alters nothing
            // does not split a run.
            if (line.empty() || !(line.back().style == style)) line.push_back({"", style});
            line.back().text.push_back(c);
        }
    }

    void Apply(const RichTag& tag) {
        if (!tag.closing) {
            open_.push_back(tag);
            return;
        }
        // Closes the latest open tag of its kind, wherever it is in the stack.
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            if (it->kind != tag.kind) continue;
            // base() of a reverse iterator points one element past it, hence the step to the next.
            // Closing bold after opening bold and then italic removes the bold and leaves the
            // italic open.
            open_.erase(std::next(it).base());
            return;
        }
    }

    std::vector<TextLine> Take() { return std::move(lines_); }

private:
    // Replays the open tags from the oldest, so the latest colour wins and percentages build on
    // each other: 48 with two 50% sizes gives 12. A value that cannot be read changes nothing, but
    // its tag stays open to meet its own closing tag.
    TextStyle Current() const {
        TextStyle style = base_;
        for (const RichTag& tag : open_) {
            switch (tag.kind) {
                case RichTagKind::Bold: style.bold = true; break;
                case RichTagKind::Italic: style.italic = true; break;
                case RichTagKind::Underline: style.underline = true; break;
                case RichTagKind::Strike: style.strikethrough = true; break;
                case RichTagKind::Color:
                    if (auto c = ParseColor(tag.value)) style.color = *c;
                    break;
                case RichTagKind::Size:
                    if (auto s = ParseSize(tag.value, style.size)) style.size = *s;
                    break;
            }
        }
        return style;
    }

    TextStyle base_;
    std::vector<RichTag> open_;
    std::vector<TextLine> lines_;
    // Kept between Append calls, so a "\r" and "\n" with a tag between them still make one break.
    bool lastWasReturn_ = false;
};

}  // namespace

std::vector<TextLine> ParseRichText(std::string_view text, const TextStyle& base, bool rich) {
    Builder builder(base);
    if (rich)
        ScanRichText(
            text, [&](std::string_view stretch) { builder.Append(stretch); },
            [&](const RichTag& tag) { builder.Apply(tag); });
    else
        builder.Append(text);
    return builder.Take();
}

}  // namespace kovalt
