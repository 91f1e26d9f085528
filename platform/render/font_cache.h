#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/font_finder.h"
#include "platform/scene/text.h"

namespace kovalt {

// Open fonts by pixel size and face. Sizes are whole device pixels, so text
// is rasterised at the screen's density rather than scaled afterwards.
// Characters the face lacks come from fontconfig's fall-back fonts (Noto for
// CJK and emoji), found once per character and opened beside the others.
class FontCache {
public:
    static constexpr int MIN_PIXEL_SIZE = 4;
    static constexpr int MAX_PIXEL_SIZE = 400;

    // Without files (none were found) every Get gives none, quietly.
    explicit FontCache(std::optional<FontFiles> files);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // None when the font file cannot be opened (logged once per face).
    TTF_Font* Get(int pixelSize, bool bold, bool italic, Typeface face = Typeface::Body);
    // A font at that size that draws the character `font` lacks; none when no
    // installed font has it (the character is then drawn by `font` as a box).
    TTF_Font* FallbackFor(TTF_Font* font, char32_t character, int pixelSize);
    // How much a font's glyphs are scaled when drawn: bitmap fonts (colour
    // emoji) come in one size and are drawn at the size asked for.
    float DrawScale(TTF_Font* font) const;
    // Colour fonts are drawn as they are, never tinted.
    bool IsColour(TTF_Font* font) const;

private:
    const FontFace& Face(bool bold, bool italic, Typeface face) const;
    TTF_Font* Open(const FontFace& face, int pixelSize);

    std::optional<FontFiles> files_;
    bool ready_ = false;
    std::map<std::tuple<int, bool, bool, Typeface>, TTF_Font*> fonts_;
    // Fall-back files in the order they were found; characters known to be missing.
    std::vector<std::filesystem::path> fallbackFiles_;
    std::unordered_map<char32_t, int> fallbackOf_;
    std::map<std::pair<int, int>, TTF_Font*> fallbackFonts_;
    std::unordered_map<TTF_Font*, float> drawScale_;
};

}  // namespace kovalt
