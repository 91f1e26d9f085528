#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/scene/jumbo_scene.h"

namespace kovalt {

// The sponsor's card as the operator gave it on the command line: a PNG for
// its picture, a UTF-8 text file for its words. What is not given stays the
// package's. A file that cannot serve is refused with the reason, so the
// operator finds out before the crowd does.
struct SponsorCardFiles {
    std::filesystem::path picture;
    std::filesystem::path text;
};

inline constexpr std::size_t MAX_SPONSOR_CHARACTERS = 160;
inline constexpr int MAX_SPONSOR_LINES = 3;

std::optional<JumboSponsor> ReadSponsorCard(const SponsorCardFiles& files, std::string& error);

// The words of the card from a file's bytes: valid UTF-8, at most
// MAX_SPONSOR_CHARACTERS characters on MAX_SPONSOR_LINES lines, no control
// characters but line breaks and tabs (which become spaces); the ends trimmed.
std::optional<std::string> SponsorTextFrom(std::string bytes, std::string& error);

}  // namespace kovalt
