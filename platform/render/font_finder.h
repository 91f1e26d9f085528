#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kovalt {

// One font file per face. `synthetic*` says the family has no such face and
// the renderer must slant or embolden the regular one.
struct FontFace {
    std::filesystem::path file;
    bool syntheticBold = false;
    bool syntheticItalic = false;
};

// The body family's four faces ("bold" is the semibold of labels) and the
// display face of titles (the body's bold when there is none).
struct FontFiles {
    FontFace regular;
    FontFace bold;
    FontFace italic;
    FontFace boldItalic;
    std::optional<FontFace> display;
};

// The faces as fontconfig resolves them (its nearest match when a family is
// missing). None when fontconfig finds no scalable font at all.
std::optional<FontFiles> FindFontFiles(std::string_view family = "Inter", std::string_view display = "Bebas Neue");

// A font file that draws this character, the nearest to sans-serif that has
// it (a name in Japanese, an emoji); none when no installed font has it.
std::optional<std::filesystem::path> FindFontCovering(char32_t character);

}  // namespace kovalt
