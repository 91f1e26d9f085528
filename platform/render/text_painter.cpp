/*
 * Turns lines of styled runs into tinted textures placed in a rectangle. Draw and Fit share
 * LayOut, which wraps at full size first and looks for a smaller factor only when that overflows;
 * Wrap cuts runs into words and words into one-font segments, and Draw walks the pieces it gets
 * back. Words and shrink results are kept between frames and stamped with frame_ when used.
 * EndFrame advances that counter and drops stale entries, so it has to run once a frame. Style
 * sizes are canvas units, while measured widths and heights are device pixels.
 */
#include "platform/render/text_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/log.h"

namespace kovalt {

namespace {

// Age is counted in EndFrame calls and compared with a strict greater-than, so an entry goes at
// the 121st call after its last use.
constexpr std::uint64_t kKeepUnusedFrames = 120;
// Each try at a smaller size is this much smaller than the last.
constexpr float kShrinkStep = 0.92f;
// Rounding of glyph metrics may overhang a box by a pixel without spilling.
constexpr float kSlack = 1.0f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Words and the spaces between them, each piece of one style.
void SplitRun(const TextRun& run, std::vector<std::pair<std::string, bool>>& out) {
    // The flag in each pair marks spaces: "Hi  you" gives "Hi" (false), two spaces (true) and
    // "you" (false). An empty run adds nothing.
    std::string current;
    bool currentSpace = false;
    for (char c : run.text) {
        bool space = c == ' ' || c == '\t';
        if (!current.empty() && space != currentSpace) {
            out.emplace_back(std::move(current), currentSpace);
            // A moved-from string has unspecified contents, so it is cleared before it collects
            // the next part.
            current.clear();
        }
        // A tab is stored as a space, so it is measured as one and never reaches the font as a
        // control character.
        current.push_back(space ? ' ' : c);
        currentSpace = space;
    }
    if (!current.empty()) out.emplace_back(std::move(current), currentSpace);
}

// Width in pixels at the font's own size, before any draw scale. Text that cannot be measured
// counts as zero wide.
float TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// Index of the next character's first byte: continuation bytes look like 10xxxxxx and are skipped,
// so a two-byte character at 0 gives 2. It moves on by at least one byte even in malformed text,
// which is what ends the loops built on it.
std::size_t NextCharacter(const std::string& text, std::size_t i) {
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    return next;
}

// The range must be one character as cut by NextCharacter. The lead byte loses its length bits and
// each later byte adds six: E2 82 AC gives 2, then 0x82, then 0x20AC.
char32_t Decode(const std::string& text, std::size_t from, std::size_t to) {
    const auto lead = static_cast<unsigned char>(text[from]);
    const std::size_t length = to - from;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = from + 1; i < to; ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return c;
}

// Pieces of a word that each fit the width, cut at UTF-8 character starts
// (at least one character a piece, however narrow the line).
std::vector<std::string> BreakWord(TTF_Font* font, const std::string& word, float maxWidth) {
    std::vector<std::string> chunks;
    std::string current;
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t next = NextCharacter(word, i);
        std::string character = word.substr(i, next - i);
        // The joined string is measured, not a sum of single widths, so kerning counts. The check
        // for an empty piece lets a character wider than the line through by itself.
        if (!current.empty() && TextWidth(font, current + character) > maxWidth) {
            chunks.push_back(std::move(current));
            current.clear();
        }
        current += character;
        i = next;
    }
    if (!current.empty()) chunks.push_back(std::move(current));
    return chunks;
}

// Works on a copy, so the caller's lines keep their sizes while several factors are tried.
std::vector<TextLine> Scaled(const std::vector<TextLine>& lines, float factor) {
    std::vector<TextLine> out = lines;
    for (auto& line : out)
        for (auto& run : line) run.style.size *= factor;
    return out;
}

// Zero when there are no runs; LayOut checks for that before dividing by it.
float LargestSize(const std::vector<TextLine>& lines) {
    float largest = 0;
    for (const auto& line : lines)
        for (const auto& run : line) largest = std::max(largest, run.style.size);
    return largest;
}

}  // namespace

// Textures belong to the renderer they were made with, so the painter has to be destroyed while
// that renderer still exists.
TextPainter::~TextPainter() {
    for (auto& [key, word] : words_)
        if (word.texture) SDL_DestroyTexture(word.texture);
}

// Fonts are asked for in whole pixels: size 14.3 at scale 1.5 is 21.45 and becomes 21. Callers
// treat a null result as text that takes no room.
TTF_Font* TextPainter::FontFor(const TextStyle& style, float scale) {
    return fonts_.Get(static_cast<int>(std::lround(style.size * scale)), style.bold, style.italic, style.face);
}

// Draw enlarges or reduces the word's texture by the same draw scale, so the laid-out width
// matches what appears on screen.
float TextPainter::PieceWidth(TTF_Font* font, const std::string& text) {
    return TextWidth(font, text) * fonts_.DrawScale(font);
}

// Walks the word by character and closes a segment when the wanted font changes. If only the
// middle character of three needs a fall-back, the result is three segments. An empty word adds
// none.
void TextPainter::AppendSegments(TTF_Font* font, int pixelSize, const std::string& word,
                                 std::vector<std::pair<std::string, TTF_Font*>>& out) {
    TTF_Font* current = nullptr;
    std::size_t start = 0;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t next = NextCharacter(word, i);
        TTF_Font* wanted = font;
        // ASCII characters stay with the run's font without a lookup. Others move to a fall-back
        // only when the font lacks them and a fall-back is found.
        if (static_cast<unsigned char>(word[i]) >= 0x80) {
            const char32_t c = Decode(word, i, next);
            if (!TTF_GlyphIsProvided32(font, c))
                if (TTF_Font* other = fonts_.FallbackFor(font, c, pixelSize)) wanted = other;
        }
        if (current && wanted != current) {
            out.emplace_back(word.substr(start, i - start), current);
            start = i;
        }
        current = wanted;
        i = next;
    }
    if (current) out.emplace_back(word.substr(start), current);
}

// The returned pointer stays good while other words are added, since unordered_map does not move
// its elements, but not past an EndFrame that drops the word.
const TextPainter::Word* TextPainter::WordFor(TTF_Font* font, const std::string& text) {
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(font));
    // The separator keeps the font's digits apart from the text: without it, font 12 with "3x" and
    // font 1 with "23x" would share a key.
    key.push_back('\x1f');
    key += text;
    auto it = words_.find(key);
    if (it == words_.end()) {
        Word word;
        // Colour modulation multiplies, so a white glyph can take on any colour and one texture
        // serves every tint of the word.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            word.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            word.width = surface->w;
            word.height = surface->h;
            SDL_FreeSurface(surface);
            if (word.texture) SDL_SetTextureBlendMode(word.texture, SDL_BLENDMODE_BLEND);
        } else {
            // Kept as an empty word, so bad text is reported once and not every frame.
            log::Warning("Render: text not drawn: {}", TTF_GetError());
        }
        it = words_.emplace(std::move(key), word).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

float TextPainter::Measure(const TextRun& run, float scale) {
    TTF_Font* font = FontFor(run.style, scale);
    if (!font || run.text.empty()) return 0;
    std::vector<std::pair<std::string, TTF_Font*>> segments;
    AppendSegments(font, static_cast<int>(std::lround(run.style.size * scale)), run.text, segments);
    float width = 0;
    for (auto& [text, segmentFont] : segments) width += PieceWidth(segmentFont, text);
    return width;
}

// Builds each visual line until the next word would overflow, then starts another. An input line
// always yields at least one visual line. With breakWords off, a word wider than maxWidth stays
// whole and sticks out, which is how LayOut notices that the text must shrink.
std::vector<TextPainter::VisualLine> TextPainter::Wrap(const std::vector<TextLine>& lines, float maxWidth, float scale,
                                                       bool breakWords) {
    std::vector<VisualLine> out;
    std::vector<std::pair<std::string, bool>> parts;
    std::vector<std::pair<std::string, TTF_Font*>> segments;
    for (const TextLine& line : lines) {
        VisualLine visual;
        auto finish = [&] {
            // Trailing spaces leave the width too, otherwise centred and right-aligned lines would
            // sit too far left.
            while (!visual.pieces.empty() && visual.pieces.back().space) {
                visual.width -= visual.pieces.back().width;
                visual.pieces.pop_back();
            }
            out.push_back(std::move(visual));
            visual = VisualLine{};
        };
        for (const TextRun& run : line) {
            TTF_Font* font = FontFor(run.style, scale);
            if (!font) continue;
            const int pixelSize = static_cast<int>(std::lround(run.style.size * scale));
            // Lines are as tall as the run's own face; fall-back glyphs sit on its baseline.
            const int ascent = TTF_FontAscent(font), height = TTF_FontLineSkip(font);
            parts.clear();
            SplitRun(run, parts);
            auto place = [&](const std::string& text, bool space) {
                visual.ascent = std::max(visual.ascent, ascent);
                visual.height = std::max(visual.height, height);
                segments.clear();
                AppendSegments(font, pixelSize, text, segments);
                for (auto& [segment, segmentFont] : segments) {
                    const float width = PieceWidth(segmentFont, segment);
                    visual.pieces.push_back({segment, run.style, segmentFont, width, space});
                    visual.width += width;
                }
            };
            for (auto& [text, space] : parts) {
                // A space never starts a new line; it may hang past the edge until finish trims
                // it. With a limit of 100, a line at 65 and a word of 40 make 105, so the word
                // moves down.
                const float width = space ? 0 : Measure(TextRun{text, run.style}, scale);
                if (!space && !visual.pieces.empty() && visual.width + width > maxWidth) finish();
                if (space || !breakWords || width <= maxWidth) {
                    place(text, space);
                    continue;
                }
                // Each chunk after the first starts a new line. The last one is left open, so the
                // words that follow can continue beside it.
                for (auto& chunk : BreakWord(font, text, maxWidth)) {
                    if (!visual.pieces.empty()) finish();
                    place(chunk, false);
                }
            }
        }
        // Nothing was placed, for example because the runs are empty, so the first run's font
        // gives the blank line its height. A line without runs stays at zero height.
        if (visual.height == 0 && !line.empty()) {
            if (TTF_Font* font = FontFor(line.front().style, scale)) visual.height = TTF_FontLineSkip(font);
        }
        finish();
    }
    return out;
}

TextPainter::Layout TextPainter::LayOut(const std::vector<TextLine>& lines, const ScreenRect& rect, float scale,
                                        Wrapping wrapping, float minSize) {
    const float maxWidth = wrapping == Wrapping::AtWidth ? rect.w : std::numeric_limits<float>::infinity();
    auto fits = [&](const std::vector<VisualLine>& visual) {
        float total = 0;
        for (auto& line : visual) {
            total += static_cast<float>(line.height);
            if (line.width > rect.w + kSlack) return false;
        }
        return total <= rect.h + kSlack;
    };
    Layout layout;
    layout.lines = Wrap(lines, maxWidth, scale, false);
    // Without wrapping the text is never shrunk; the result only reports whether it overflows the
    // box.
    if (fits(layout.lines) || wrapping == Wrapping::None) {
        layout.fit.fits = fits(layout.lines);
        return layout;
    }

    std::string key;
    for (auto& line : lines) {
        for (auto& run : line) {
            key += run.text;
            key += '\x1e' + std::to_string(run.style.size) + (run.style.bold ? "b" : "") +
                   (run.style.face == Typeface::Display ? "d" : "");
        }
        key += '\n';
    }
    // The box, scale and smallest size all affect the search, so they belong in the key. The
    // wrapping mode does not, as only wrapped text gets this far.
    key += std::to_string(rect.w) + 'x' + std::to_string(rect.h) + '@' + std::to_string(scale) + '>' +
           std::to_string(minSize);
    auto known = shrunk_.find(key);
    if (known == shrunk_.end()) {
        const float largest = LargestSize(lines);
        // The factor at which the largest run reaches minSize, capped at 1 so text is never
        // enlarged. With sizes up to 24 and a minimum of 12 it is 0.5: the tries run 0.92, 0.846
        // and so on to 0.513, and the ninth is held at 0.5. Smaller runs shrink by the same factor
        // and may end below minSize.
        const float smallest = largest > 0 ? std::min(1.0f, minSize / largest) : 1.0f;
        TextFit fit{1, false};
        while (fit.factor > smallest && !fit.fits) {
            fit.factor = std::max(smallest, fit.factor * kShrinkStep);
            fit.fits = fits(Wrap(Scaled(lines, fit.factor), maxWidth, scale, false));
        }
        // Even at its smallest a word may be wider than the box (a login key):
        // it breaks between characters rather than spill.
        if (!fit.fits) fit.fits = fits(Wrap(Scaled(lines, fit.factor), maxWidth, scale, true));
        known = shrunk_.emplace(std::move(key), Remembered{fit, frame_}).first;
    }
    known->second.lastUsed = frame_;
    layout.fit = known->second.fit;
    // Only the fit is remembered; the lines are wrapped again on each call.
    layout.lines = Wrap(Scaled(lines, layout.fit.factor), maxWidth, scale, true);
    return layout;
}

TextFit TextPainter::Fit(const std::vector<TextLine>& lines, const ScreenRect& rect, float scale, float minSize) {
    // With no usable box or scale, only a text without lines counts as fitting.
    if (scale <= 0 || rect.w <= 0 || rect.h <= 0) return {1, lines.empty()};
    return LayOut(lines, rect, scale, Wrapping::AtWidth, minSize).fit;
}

TextFit TextPainter::Draw(const std::vector<TextLine>& lines, const ScreenRect& rect, TextAlign align, float scale,
                          float alpha, Wrapping wrapping, float minSize) {
    if (scale <= 0 || rect.w <= 0 || rect.h <= 0) return {1, false};
    Layout layout = LayOut(lines, rect, scale, wrapping, minSize);
    auto& visual = layout.lines;
    float total = 0;
    for (auto& line : visual) total += static_cast<float>(line.height);
    // Text taller than the box gives a negative offset and spills equally above and below.
    float y = rect.y + (rect.h - total) / 2;
    for (auto& line : visual) {
        float x = rect.x;
        if (align == TextAlign::Center) x += (rect.w - line.width) / 2;
        if (align == TextAlign::Right) x += rect.w - line.width;
        for (auto& piece : line.pieces) {
            const TextStyle& style = piece.style;
            // Colour glyphs are modulated with white, which leaves their own colours unchanged;
            // alpha still applies.
            const bool colour = fonts_.IsColour(piece.font);
            const Uint8 r = colour ? 255 : Channel(style.color.r), g = colour ? 255 : Channel(style.color.g),
                        b = colour ? 255 : Channel(style.color.b);
            const Uint8 a = Channel(style.color.a * alpha);
            const float drawScale = fonts_.DrawScale(piece.font);
            const float ascent = static_cast<float>(TTF_FontAscent(piece.font)) * drawScale;
            // Lines up the baselines of different fonts: with a line ascent of 20 and a piece
            // ascent of 15, the piece starts 5 pixels lower.
            const float top = y + static_cast<float>(line.ascent) - ascent;
            if (!piece.space) {
                const Word* word = WordFor(piece.font, piece.text);
                if (word->texture) {
                    // The texture is shared by every run with this word and font, so its tint is
                    // set again before each copy.
                    SDL_SetTextureColorMod(word->texture, r, g, b);
                    SDL_SetTextureAlphaMod(word->texture, a);
                    SDL_FRect dst{x, top, static_cast<float>(word->width) * drawScale,
                                  static_cast<float>(word->height) * drawScale};
                    SDL_RenderCopyF(renderer_, word->texture, nullptr, &dst);
                }
            }
            // Spaces are not drawn but still get their bars, so an underline runs unbroken between
            // words.
            if (style.underline || style.strikethrough) {
                SDL_SetRenderDrawColor(renderer_, r, g, b, a);
                // A sixteenth of the font's pixel size but at least one pixel: size 24 at scale 2
                // gives 3.
                const float thickness = std::max(1.0f, style.size * scale / 16);
                if (style.underline) {
                    SDL_FRect bar{x, top + ascent + thickness, piece.width, thickness};
                    SDL_RenderFillRectF(renderer_, &bar);
                }
                if (style.strikethrough) {
                    SDL_FRect bar{x, top + ascent * 0.6f, piece.width, thickness};
                    SDL_RenderFillRectF(renderer_, &bar);
                }
            }
            x += piece.width;
        }
        y += static_cast<float>(line.height);
    }
    return layout.fit;
}

void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = words_.begin(); it != words_.end();) {
        // The counter has already advanced, so a word drawn in the frame just ended has an age of
        // 1.
        if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = words_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(shrunk_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepUnusedFrames; });
}

}  // namespace kovalt
