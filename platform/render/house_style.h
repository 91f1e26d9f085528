#pragma once

#include "platform/scene/math.h"

// The game's look in one place: the palette, the type scale and the measures
// every screen shares (a night game under stadium lights). Scene builders and
// the renderer's own control looks read them from here, never their own copies.
namespace kovalt::house {

constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, alpha};
}

// Palette.
inline constexpr Color NIGHT = Hex(0x0B1630);      // screen backgrounds, the tab bar
inline constexpr Color NAVY = Hex(0x16264D);       // cards, panels, secondary buttons
inline constexpr Color FIELD = Hex(0x1E6B3A);      // play areas
inline constexpr Color CHALK = Hex(0xF5F7FA);      // text on dark
inline constexpr Color GOLD = Hex(0xFFC20E);       // primary actions, selection, seeds, progress
inline constexpr Color HIT = Hex(0x2EB872);        // right, hits, wins, "on"
inline constexpr Color STRIKE = Hex(0xE5393B);     // wrong, strikes, losses, errors
inline constexpr Color MUTED = Hex(0x8A97B5);      // secondary text, unusable controls
inline constexpr Color DIM = Hex(0x000000, 0.6f);  // the cover behind a prompt
// Text on a gold or chalk block, and a field's hint before anything is typed.
inline constexpr Color INK = NIGHT;
inline constexpr Color PLACEHOLDER = Hex(0x5A6480);
// Hit and strike darkened until chalk text on them reads at 4.5:1.
inline constexpr Color HIT_DEEP = Hex(0x1C7A4A);
inline constexpr Color STRIKE_DEEP = Hex(0xB3262A);
// Strike red lightened until it reads at 4.5:1 as text on night and navy.
inline constexpr Color ERROR_TEXT = Hex(0xFF6B6B);
inline constexpr Color TRANSPARENT = Hex(0x000000, 0);

// Type scale, in canvas pixels.
inline constexpr float TITLE_XL = 144;  // Display face
inline constexpr float TITLE_L = 96;
inline constexpr float TITLE_M = 72;
inline constexpr float LABEL_L = 48;  // Body face, semibold
inline constexpr float LABEL_M = 40;
inline constexpr float LABEL_S = 32;
inline constexpr float BODY_L = 36;  // Body face, regular
inline constexpr float BODY_S = 32;
inline constexpr float SMALLEST = 28;

// Measures.
inline constexpr float MARGIN = 48;
// The portrait canvas's width inside its margins, and one of two columns 24 px apart.
inline constexpr float CONTENT_WIDTH = 1080 - 2 * MARGIN;
inline constexpr float HALF_COLUMN = (CONTENT_WIDTH - 24) / 2;
inline constexpr float GAP = 16;
inline constexpr float MIN_TAP = 120;
// The ad banner along the bottom of the screen; a mode keeps its controls above it.
inline constexpr float AD_BANNER_HEIGHT = 112;
inline constexpr float BUTTON_RADIUS = 24;
inline constexpr float CARD_RADIUS = 32;
inline constexpr float CARD_PADDING = 32;
inline constexpr float OUTLINE = 4;
inline constexpr float TAB_BAR_HEIGHT = 200;
inline constexpr float HUD_HEIGHT = 200;
// A pressed button is drawn this much smaller and darker.
inline constexpr float PRESSED_SCALE = 0.96f;
inline constexpr float PRESSED_SHADE = 0.9f;
inline constexpr float CONTRAST_MIN = 4.5f;

// Relative luminance and contrast ratio as WCAG defines them.
float Luminance(Color c);
float Contrast(Color a, Color b);
// `top` drawn with its alpha over an opaque `bottom`.
Color Over(Color top, Color bottom);

}  // namespace kovalt::house
