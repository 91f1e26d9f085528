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

struct FontFiles {
    FontFace regular;
    FontFace bold;
    FontFace italic;
    FontFace boldItalic;
};

// The faces of a family as fontconfig resolves it (its nearest match when the
// family is missing). None when fontconfig finds no scalable font at all.
std::optional<FontFiles> FindFontFiles(std::string_view family = "DejaVu Sans");

}  // namespace kovalt
