#pragma once

#include <string>

#include "tools/kovalt-assets/ball/ball_style.h"
#include "tools/kovalt-assets/core/surface.h"

namespace kovalt::assets {

// Round badges, buttons and emblems of the screens, drawn in a 256-unit square
// and scaled to the requested size.
enum class ArrowShape { None, Up, Down, Left, Right, DownLeft, DownRight };

Surface PaintPitchIcon(const Surface& ball, const Rgb& ring, int size);
Surface PaintChoosePitchIcon(int size);
Surface PaintArrow(ArrowShape shape, int zones, int size);
Surface PaintHandButton(bool left, bool selected, int size);
// A tick on a disc; the tick and the disc's edge in `mark` (white unless given).
Surface PaintCheckBadge(const Rgb& colour, int size, const Rgb& mark = {1, 1, 1});
Surface PaintTierIcon(int tier, int size);
// A muted padlock on a disc (a tier not reached yet).
Surface PaintLockBadge(int size);
// A muted empty target on a disc (a challenge not done yet).
Surface PaintOpenBadge(int size);
Surface PaintHitIcon(int size);
Surface PaintWinIcon(int size);
Surface PaintEmblem(const std::string& title, const std::string& caption, const Rgb& colour, int size);
Surface PaintTextButton(const std::string& text, bool selected, int width, int height);

}  // namespace kovalt::assets
