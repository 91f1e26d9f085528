#pragma once

#include <optional>
#include <string_view>

namespace kovalt {

// Booleans kept as text in the settings store: "true"/"false" in any letter
// case ("True" and "true" are both written by the game). Anything else is none.
std::optional<bool> ParseBoolText(std::string_view text);

}  // namespace kovalt
