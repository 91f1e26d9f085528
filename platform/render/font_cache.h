#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <tuple>

#include "platform/render/font_finder.h"

namespace kovalt {

// Open fonts by pixel size and face. Sizes are whole device pixels, so text
// is rasterised at the screen's density rather than scaled afterwards.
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
    TTF_Font* Get(int pixelSize, bool bold, bool italic);

private:
    const FontFace& Face(bool bold, bool italic) const;

    std::optional<FontFiles> files_;
    bool ready_ = false;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
};

}  // namespace kovalt
