// Outline shapes of a given line width: a ring, a rectangle frame, and a panel put together from
// the pieces of a sprite. They change no draw state.
#pragma once

#include "engine/ids.h"

namespace game {

/// A ring of `segments` pieces as one triangle strip in the current colour and alpha: by the sign
/// of `align`, 0 centres the line on the radius, 1 puts it outside, -1 inside. A count of 0 or
/// less, or one that is not finite, draws nothing; counts above 4096 draw 4096 segments.
void draw_circle_width(double x, double y, double radius, double line_width, double segments,
                       double align);
/// The rectangle's frame, `line_width` wide and centred on its edges, as one triangle strip of ten
/// vertices in the current colour and alpha; the corners may come in either order.
void draw_rectangle_width(double x1, double y1, double x2, double y2, double line_width);
/// A `width` x `height` panel at (x, y) from the sprite's five subimages (the four corners
/// top-left, top-right, bottom-left, bottom-right, then the fill stretched as a cross between
/// them), each drawn in `colour` at `alpha`. The centre of the cross is drawn twice.
void draw_rectangle_sprite(double x, double y, double width, double height, eng::AssetIndex sprite,
                           double colour, double alpha);

}  // namespace game
