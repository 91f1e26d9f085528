#include "platform/render/font_cache.h"

#include <algorithm>

#include "platform/log/log.h"

namespace kovalt {

FontCache::FontCache(std::optional<FontFiles> files) : files_(std::move(files)) {
    if (!files_) return;
    // TTF_Init counts its callers, so several caches may live side by side.
    ready_ = TTF_Init() == 0;
    if (!ready_) log::Error("Fonts: SDL_ttf did not start: {}", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

const FontFace& FontCache::Face(bool bold, bool italic) const {
    if (bold && italic) return files_->boldItalic;
    if (bold) return files_->bold;
    if (italic) return files_->italic;
    return files_->regular;
}

TTF_Font* FontCache::Get(int pixelSize, bool bold, bool italic) {
    if (!ready_) return nullptr;
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    const FontFace& face = Face(bold, italic);
    TTF_Font* font = TTF_OpenFont(face.file.c_str(), pixelSize);
    if (!font) {
        log::Error("Fonts: cannot open {}: {}", face.file.string(), TTF_GetError());
    } else {
        int style = TTF_STYLE_NORMAL;
        if (face.syntheticBold) style |= TTF_STYLE_BOLD;
        if (face.syntheticItalic) style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, style);
    }
    // A face that failed stays failed: the next frame does not retry and log again.
    fonts_[key] = font;
    return font;
}

}  // namespace kovalt
