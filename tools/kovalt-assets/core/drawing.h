#pragma once

#include <cairo.h>

#include <string>

#include "tools/kovalt-assets/ball/ball_style.h"

// Small drawing helpers shared by every painter of the generator.
namespace kovalt::assets {

void Set(cairo_t* cr, const Rgb& c, double alpha = 1);
Rgb Shade(const Rgb& c, double s);
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path and outlines it in a darker shade of the fill.
void FillOutlined(cairo_t* cr, const Rgb& fill, double line = 6);
// The same with a soft top-to-bottom gradient, as if lit from above.
void FillLit(cairo_t* cr, const Rgb& fill, double top, double bottom, double line = 6);
// Bold text centred on (x, y), in DejaVu Sans unless a family is given
// (the house's display face is "Bebas Neue").
void Text(cairo_t* cr, const std::string& text, double x, double y, double size, const Rgb& colour,
          const char* family = "DejaVu Sans");
// A five-pointed star path.
void Star(cairo_t* cr, double x, double y, double r);

}  // namespace kovalt::assets
