#pragma once

#include <string>
#include <vector>

#include "tools/kovalt-assets/ball/ball_style.h"
#include "tools/kovalt-assets/core/surface.h"
#include "tools/kovalt-assets/ui/field_painter.h"

namespace kovalt::assets {

// The pictures the game's screens name, in the house style: night, navy,
// chalk and gold; icons of 8-unit rounded strokes in chalk on transparent, so
// the game tints them. Sizes are the sizes the screens show them at.
enum class TabIcon { Store, Locker, Home, Challenges, Leaders };
enum class ModeIcon { Learn, BattingCage, Career, Battle };
enum class AnswerFace { Default, Right, Wrong };

Surface PaintTabIcon(TabIcon icon, int size);
Surface PaintSeedIcon(int size);
// A ribbon banner with the mode's name; softball's is optic yellow, baseball's gold.
Surface PaintBanner(const std::string& title, bool softball, int width, int height);
// A mode's instructions: its title, numbered steps and a ball, on a navy card.
Surface PaintInstructions(const std::string& title, const std::vector<std::string>& steps, bool softball, int width,
                          int height);
Surface PaintAnswerFace(AnswerFace face, int width, int height);
// A mode button's face on the home tab: the mode's colour, a big icon at the top.
Surface PaintModeFace(ModeIcon icon, const Rgb& top, const Rgb& bottom, int width, int height);
// A field under a night shade, as a screen's background behind cards.
Surface PaintShadedField(const FieldLook& look, int width, int height);
// The game choice: the ball of the game on a card, brighter and outlined in gold when chosen.
Surface PaintGameChoice(bool softball, bool selected, int width, int height);

}  // namespace kovalt::assets
