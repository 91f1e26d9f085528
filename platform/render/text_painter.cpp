#include "platform/render/text_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/log.h"

namespace kovalt {

namespace {

constexpr std::uint64_t kKeepUnusedFrames = 120;
constexpr float kOverflowAllowance = 1.25f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Words and the spaces between them, each piece of one style.
void SplitRun(const TextRun& run, std::vector<std::pair<std::string, bool>>& out) {
    std::string current;
    bool currentSpace = false;
    for (char c : run.text) {
        bool space = c == ' ' || c == '\t';
        if (!current.empty() && space != currentSpace) {
            out.emplace_back(std::move(current), currentSpace);
            current.clear();
        }
        current.push_back(space ? ' ' : c);
        currentSpace = space;
    }
    if (!current.empty()) out.emplace_back(std::move(current), currentSpace);
}

float TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// Pieces of a word that each fit the width, cut at UTF-8 character starts
// (at least one character a piece, however narrow the line).
std::vector<std::string> BreakWord(TTF_Font* font, const std::string& word, float maxWidth) {
    std::vector<std::string> chunks;
    std::string current;
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t next = i + 1;
        while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
        std::string character = word.substr(i, next - i);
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

}  // namespace

TextPainter::~TextPainter() {
    for (auto& [key, word] : words_)
        if (word.texture) SDL_DestroyTexture(word.texture);
}

TTF_Font* TextPainter::FontFor(const TextStyle& style, float scale) {
    return fonts_.Get(static_cast<int>(std::lround(style.size * scale)), style.bold, style.italic);
}

const TextPainter::Word* TextPainter::WordFor(TTF_Font* font, const std::string& text) {
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(font));
    key.push_back('\x1f');
    key += text;
    auto it = words_.find(key);
    if (it == words_.end()) {
        Word word;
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
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

std::vector<TextPainter::VisualLine> TextPainter::Wrap(const std::vector<TextLine>& lines, float maxWidth,
                                                       float scale) {
    std::vector<VisualLine> out;
    for (const TextLine& line : lines) {
        VisualLine visual;
        auto finish = [&] {
            while (!visual.pieces.empty() && visual.pieces.back().space) {
                visual.width -= visual.pieces.back().width;
                visual.pieces.pop_back();
            }
            out.push_back(std::move(visual));
            visual = VisualLine{};
        };
        std::vector<std::pair<std::string, bool>> parts;
        for (const TextRun& run : line) {
            TTF_Font* font = FontFor(run.style, scale);
            if (!font) continue;
            int ascent = TTF_FontAscent(font), height = TTF_FontLineSkip(font);
            parts.clear();
            SplitRun(run, parts);
            auto place = [&](const std::string& text, bool space, float width) {
                visual.ascent = std::max(visual.ascent, ascent);
                visual.height = std::max(visual.height, height);
                visual.pieces.push_back({text, run.style, font, width, space});
                visual.width += width;
            };
            for (auto& [text, space] : parts) {
                float width = TextWidth(font, text);
                if (!space && !visual.pieces.empty() && visual.width + width > maxWidth) finish();
                // A word a little wider than the line overflows it, as a short label
                // in a narrow button should; one far wider (a login key) breaks
                // between characters.
                if (space || width <= maxWidth * kOverflowAllowance) {
                    place(text, space, width);
                    continue;
                }
                for (auto& chunk : BreakWord(font, text, maxWidth)) {
                    if (!visual.pieces.empty()) finish();
                    place(chunk, false, TextWidth(font, chunk));
                }
            }
        }
        if (visual.height == 0 && !line.empty()) {
            if (TTF_Font* font = FontFor(line.front().style, scale)) visual.height = TTF_FontLineSkip(font);
        }
        finish();
    }
    return out;
}

void TextPainter::Draw(const std::vector<TextLine>& lines, const ScreenRect& rect, TextAlign align, float scale,
                       float alpha, Wrapping wrapping) {
    if (scale <= 0 || rect.w <= 0 || rect.h <= 0) return;
    auto visual = Wrap(lines, wrapping == Wrapping::AtWidth ? rect.w : std::numeric_limits<float>::infinity(), scale);
    float total = 0;
    for (auto& line : visual) total += static_cast<float>(line.height);
    float y = rect.y + (rect.h - total) / 2;
    for (auto& line : visual) {
        float x = rect.x;
        if (align == TextAlign::Center) x += (rect.w - line.width) / 2;
        if (align == TextAlign::Right) x += rect.w - line.width;
        for (auto& piece : line.pieces) {
            const TextStyle& style = piece.style;
            const Uint8 r = Channel(style.color.r), g = Channel(style.color.g), b = Channel(style.color.b);
            const Uint8 a = Channel(style.color.a * alpha);
            const float top = y + static_cast<float>(line.ascent - TTF_FontAscent(piece.font));
            if (!piece.space) {
                const Word* word = WordFor(piece.font, piece.text);
                if (word->texture) {
                    SDL_SetTextureColorMod(word->texture, r, g, b);
                    SDL_SetTextureAlphaMod(word->texture, a);
                    SDL_FRect dst{x, top, static_cast<float>(word->width), static_cast<float>(word->height)};
                    SDL_RenderCopyF(renderer_, word->texture, nullptr, &dst);
                }
            }
            if (style.underline || style.strikethrough) {
                SDL_SetRenderDrawColor(renderer_, r, g, b, a);
                const float thickness = std::max(1.0f, style.size * scale / 16);
                const float ascent = static_cast<float>(TTF_FontAscent(piece.font));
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
}

void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = words_.begin(); it != words_.end();) {
        if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = words_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace kovalt
