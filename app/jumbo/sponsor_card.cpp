/*
 * Reads the sponsor's picture and words from files and checks them before they reach the scene.
 * ReadSponsorCard loads each given file through ReadFile, which caps its size, then passes the
 * bytes to the PNG decoder or to SponsorTextFrom. The text is checked one UTF-8 sequence at a
 * time, trimmed, and only then measured against the limits. Every failure returns nothing and
 * leaves the reason in error.
 */
#include "app/jumbo/sponsor_card.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/assets/png_decoder.h"

namespace kovalt {

namespace {

// Pictures of a card are a few megabytes at most; the text a few hundred bytes.
constexpr std::uintmax_t kMaxPictureBytes = 32u << 20;
// Leaves ample room for 160 characters of up to four bytes each, which is 640 bytes.
constexpr std::uintmax_t kMaxTextBytes = 4096;

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t limit, std::string& error) {
    std::error_code ec;
    // The size is asked for before the file is opened, so an oversized file is refused without
    // being loaded. A missing file fails here too, with the system's message.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = path.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (size > limit) {
        error = path.string() + ": too big (" + std::to_string(size) + " bytes; at most " + std::to_string(limit) + ")";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets failbit but not eofbit, so it is reported here and not passed on as an
    // empty file.
    if (!in.good() && !in.eof()) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    return bytes;
}

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not one.
std::size_t SequenceLength(const std::string& s, std::size_t at) {
    // Unsigned, because a plain char may be negative and would break the comparisons and shifts
    // below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Refuses a stray continuation byte as lead, and a sequence cut off by the end of the text,
    // before the loop reads further.
    if (length == 0 || at + length > s.size()) return 0;
    // The mask keeps the lead's payload bits. For 0xC3 0xA9 it leaves 3, and the loop makes 3 * 64
    // + 0x29 = 0xE9.
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // kLeast is indexed by length: 0xC0 0xAF decodes to 0x2F, below the 0x80 that two bytes must
    // reach, so it is refused.
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::optional<std::string> SponsorTextFrom(std::string bytes, std::string& error) {
    // A leading byte order mark is valid UTF-8 and would otherwise count as a character of the
    // card.
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    std::string text;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, at);
        if (length == 0) {
            error = "not UTF-8 text (at byte " + std::to_string(at) + ")";
            return std::nullopt;
        }
        const char c = bytes[at];
        // Dropped without being counted, so CRLF line ends become plain line feeds.
        if (length == 1 && c == '\r') {
            ++at;
            continue;
        }
        if (length == 1 && static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') {
            error = "a control character (at byte " + std::to_string(at) + ")";
            return std::nullopt;
        }
        if (length == 1 && c == '\t')
            text.push_back(' ');
        else
            text.append(bytes, at, length);
        at += length;
        ++characters;
    }
    // Tabs have become spaces by now, so these two characters cover all that is trimmed.
    const auto first = text.find_first_not_of(" \n");
    if (first == std::string::npos) {
        error = "no words in it";
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(" \n");
    // For "  Hi\n" first is 2 and last is 3, so 5 - 4 + 2 = 3 bytes go and 5 - 3 = 2 characters
    // remain.
    const std::size_t trimmedBytes = text.size() - (last + 1) + first;
    text = text.substr(first, last + 1 - first);
    characters -= trimmedBytes;  // trimmed characters are one byte each
    if (characters > MAX_SPONSOR_CHARACTERS) {
        error = std::to_string(characters) + " characters; the card shows at most " +
                std::to_string(MAX_SPONSOR_CHARACTERS);
        return std::nullopt;
    }
    // Lines are one more than the line feeds: two feeds make three lines and pass, a third is
    // refused. Blank lines in the middle count.
    if (std::count(text.begin(), text.end(), '\n') >= MAX_SPONSOR_LINES) {
        error = "more than " + std::to_string(MAX_SPONSOR_LINES) + " lines";
        return std::nullopt;
    }
    return text;
}

// An empty path leaves that part of the sponsor as it was constructed. If either file fails,
// nothing is returned, even when the other was good.
std::optional<JumboSponsor> ReadSponsorCard(const SponsorCardFiles& files, std::string& error) {
    JumboSponsor sponsor;
    if (!files.picture.empty()) {
        auto bytes = ReadFile(files.picture, kMaxPictureBytes, error);
        if (!bytes) return std::nullopt;
        std::string reason;
        // The span only views bytes, which must stay alive until the decoding is done.
        auto picture = DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                                 "sponsor:" + files.picture.filename().string(), reason);
        if (!picture) {
            error = files.picture.string() + ": not a PNG picture (" + reason + ")";
            return std::nullopt;
        }
        sponsor.picture = std::make_shared<const Sprite>(std::move(*picture));
    }
    if (!files.text.empty()) {
        auto bytes = ReadFile(files.text, kMaxTextBytes, error);
        if (!bytes) return std::nullopt;
        std::string reason;
        auto text = SponsorTextFrom(std::move(*bytes), reason);
        if (!text) {
            error = files.text.string() + ": " + reason;
            return std::nullopt;
        }
        sponsor.text = std::move(*text);
    }
    return sponsor;
}

}  // namespace kovalt
