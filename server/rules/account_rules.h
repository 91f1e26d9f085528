#pragma once

#include <optional>
#include <string_view>

namespace kovalt::server {

// 4 to 20 characters of valid UTF-8, no control characters, and neither "," nor ":", which would
// break the leaderboard text.
bool isValidDisplayName(std::string_view name);

// 0 (not given) or 8 to 99.
bool isValidAge(long long age);

// A baller picture name of safe characters with a look suffix ("zz1-basic-bb").
bool isValidBallerPicture(std::string_view pictureName);

struct ApiVersion {
    int major = 0;
    int minor = 0;
    auto operator<=>(const ApiVersion&) const = default;
};

// "MAJOR.MINOR" in decimal; nothing else.
std::optional<ApiVersion> parseApiVersion(std::string_view text);

}  // namespace kovalt::server
