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

// How a text goes into its box: the factor its sizes were scaled by (1, or
// less where it had to shrink) and whether it fits even so.
struct TextFit {
    float factor = 1;
    bool fits = true;
};

// Lays out lines of styled runs in a rectangle (wrapped at its width at
// spaces, centred vertically, aligned horizontally) and draws them. A text too
// big for its box is drawn smaller, down to its smallest size; a word that
// still cannot fit breaks between characters. Characters the face lacks are
// drawn by a fall-back font. Words are rasterised once in white and tinted when
// drawn (colour emoji as they are); unused ones are released.
class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    enum class Wrapping { AtWidth, None };

    // `outputRect` in device pixels; `scale` turns canvas font sizes into device pixels;
    // `alpha` multiplies every run's own; `minSize` is the smallest canvas size to shrink to.
    TextFit Draw(const std::vector<TextLine>& lines, const ScreenRect& outputRect, TextAlign align, float scale,
                 float alpha = 1, Wrapping wrapping = Wrapping::AtWidth, float minSize = 0);
    // How the lines would go into the box, without drawing them.
    TextFit Fit(const std::vector<TextLine>& lines, const ScreenRect& outputRect, float scale, float minSize = 0);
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
    struct Layout {
        std::vector<VisualLine> lines;
        TextFit fit;
    };
    struct Remembered {
        TextFit fit;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* FontFor(const TextStyle& style, float scale);
    const Word* WordFor(TTF_Font* font, const std::string& text);
    float PieceWidth(TTF_Font* font, const std::string& text);
    // Cuts a word where its characters need another font than `font`.
    void AppendSegments(TTF_Font* font, int pixelSize, const std::string& word,
                        std::vector<std::pair<std::string, TTF_Font*>>& out);
    std::vector<VisualLine> Wrap(const std::vector<TextLine>& lines, float maxWidth, float scale, bool breakWords);
    Layout LayOut(const std::vector<TextLine>& lines, const ScreenRect& rect, float scale, Wrapping wrapping,
                  float minSize);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<std::string, Word> words_;
    // Texts that had to shrink, by content and box, so the search runs once.
    std::unordered_map<std::string, Remembered> shrunk_;
    std::uint64_t frame_ = 0;
};

}  // namespace kovalt
