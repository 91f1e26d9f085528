/*
 * Opens fonts on demand and keeps them until the cache is destroyed, so repeated drawing does not
 * reopen files. Get serves the main faces by size and style. For a character they lack,
 * FallbackFor remembers which fallback file to use, and opens that file once per size needed. The
 * cache owns the fonts it hands out, so callers must not close them, and both calls give null when
 * SDL_ttf did not start.
 */
#include "platform/render/font_cache.h"

#include <algorithm>

#include "platform/log/log.h"

namespace kovalt {

namespace {
constexpr int kMissing = -1;
}

FontCache::FontCache(std::optional<FontFiles> files) : files_(std::move(files)) {
    if (!files_) return;
    // TTF_Init counts its callers, so several caches may live side by side.
    ready_ = TTF_Init() == 0;
    if (!ready_) log::Error("Fonts: SDL_ttf did not start: {}", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    for (auto& [key, font] : fallbackFonts_)
        if (font) TTF_CloseFont(font);
    // The fonts are closed first, because the last TTF_Quit shuts down the library they depend on.
    if (ready_) TTF_Quit();
}

const FontFace& FontCache::Face(bool bold, bool italic, Typeface face) const {
    // The display face ignores bold and italic; without one, display text uses the ordinary face
    // of its style.
    if (face == Typeface::Display && files_->display) return *files_->display;
    if (bold && italic) return files_->boldItalic;
    if (bold) return files_->bold;
    if (italic) return files_->italic;
    return files_->regular;
}

TTF_Font* FontCache::Open(const FontFace& face, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(face.file.c_str(), pixelSize);
    if (!font) {
        log::Error("Fonts: cannot open {}: {}", face.file.string(), TTF_GetError());
        return nullptr;
    }
    int style = TTF_STYLE_NORMAL;
    if (face.syntheticBold) style |= TTF_STYLE_BOLD;
    if (face.syntheticItalic) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, style);
    // A bitmap font (colour emoji) answers every size with its one strike.
    const int height = TTF_FontHeight(font);
    // Doubling the size is a test: a scalable font grows taller, one with a single strike does
    // not. The requested size is then set back.
    if (TTF_SetFontSize(font, pixelSize * 2) == 0) {
        const bool fixed = TTF_FontHeight(font) == height;
        TTF_SetFontSize(font, pixelSize);
        // Maps the fixed height to the wanted size: 40 pixels asked of a strike 128 high give 46.8
        // / 128, about 0.37. The max avoids a division by zero.
        if (fixed) drawScale_[font] = static_cast<float>(pixelSize) * 1.17f / static_cast<float>(std::max(height, 1));
    }
    return font;
}

TTF_Font* FontCache::Get(int pixelSize, bool bold, bool italic, Typeface face) {
    if (!ready_) return nullptr;
    // Clamped before the key is made, so sizes beyond a limit share one font.
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    auto key = std::make_tuple(pixelSize, bold, italic, face);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // A face that failed stays failed: the next frame does not retry and log again.
    return fonts_[key] = Open(Face(bold, italic, face), pixelSize);
}

TTF_Font* FontCache::FallbackFor(TTF_Font* font, char32_t character, int pixelSize) {
    if (!ready_ || !font) return nullptr;
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    // Keyed by the character alone, so a choice made once holds for other sizes and main fonts
    // too.
    auto known = fallbackOf_.find(character);
    if (known == fallbackOf_.end()) {
        int index = kMissing;
        // The fall-backs already open cover most neighbours of a character (the
        // rest of a Japanese name); fontconfig is asked only when they do not.
        for (std::size_t i = 0; i < fallbackFiles_.size() && index == kMissing; ++i) {
            auto it = fallbackFonts_.find({static_cast<int>(i), pixelSize});
            TTF_Font* open = it != fallbackFonts_.end() ? it->second : nullptr;
            if (!open) {
                open = Open(FontFace{fallbackFiles_[i]}, pixelSize);
                fallbackFonts_[{static_cast<int>(i), pixelSize}] = open;
            }
            if (open && TTF_GlyphIsProvided32(open, character)) index = static_cast<int>(i);
        }
        if (index == kMissing) {
            if (auto file = FindFontCovering(character)) {
                auto at = std::find(fallbackFiles_.begin(), fallbackFiles_.end(), *file);
                // For a new file this is the list's old length, which is the place push_back then
                // fills; a known file keeps its index. Indexes stay valid because the list only
                // grows.
                index = static_cast<int>(at - fallbackFiles_.begin());
                if (at == fallbackFiles_.end()) fallbackFiles_.push_back(*file);
            } else {
                log::Warning("Fonts: no installed font draws U+{:04X}", static_cast<unsigned>(character));
            }
        }
        // A miss is stored as well, so its warning and the font search are not repeated for this
        // character.
        known = fallbackOf_.emplace(character, index).first;
    }
    if (known->second == kMissing) return nullptr;
    // The character may have been settled at another size, so its file may still have to be opened
    // at this one.
    auto key = std::make_pair(known->second, pixelSize);
    auto it = fallbackFonts_.find(key);
    if (it != fallbackFonts_.end()) return it->second;
    return fallbackFonts_[key] = Open(FontFace{fallbackFiles_[static_cast<std::size_t>(known->second)]}, pixelSize);
}

float FontCache::DrawScale(TTF_Font* font) const {
    auto it = drawScale_.find(font);
    // Only fonts of fixed size have an entry; scalable ones are drawn as they are.
    return it == drawScale_.end() ? 1.0f : it->second;
}

// The test is really for a fixed size: a font with a draw scale counts as colour.
bool FontCache::IsColour(TTF_Font* font) const { return drawScale_.contains(font); }

}  // namespace kovalt
