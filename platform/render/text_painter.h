#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/font_cache.h"
#include "platform/render/rich_text.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/text.h"

namespace kovalt {

// Lays out lines of styled runs in a rectangle (wrapped at its width at
// spaces, centred vertically, aligned horizontally) and draws them. Words are
// rasterised once in white and tinted when drawn; unused ones are released.
class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    enum class Wrapping { AtWidth, None };

    // `outputRect` in device pixels; `scale` turns canvas font sizes into device pixels;
    // `alpha` multiplies every run's own.
    void Draw(const std::vector<TextLine>& lines, const ScreenRect& outputRect, TextAlign align, float scale,
              float alpha = 1, Wrapping wrapping = Wrapping::AtWidth);
    // The width in device pixels of one run of text on a single line.
    float Measure(const TextRun& run, float scale);
    void EndFrame();

private:
    struct Word {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Piece {
        std::string text;
        TextStyle style;
        TTF_Font* font = nullptr;
        float width = 0;
        bool space = false;
    };
    struct VisualLine {
        std::vector<Piece> pieces;
        float width = 0;
        int ascent = 0;
        int height = 0;
    };

    TTF_Font* FontFor(const TextStyle& style, float scale);
    const Word* WordFor(TTF_Font* font, const std::string& text);
    std::vector<VisualLine> Wrap(const std::vector<TextLine>& lines, float maxWidth, float scale);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<std::string, Word> words_;
    std::uint64_t frame_ = 0;
};

}  // namespace kovalt
