// The cover of a view's Draw event: room cells that a draw later in the event lays over the
// application surface wholly opaque, every pixel of them replaced whatever it held (a tile layer
// of opaque tiles drawn with a blending that replaces, tile_layer_cover). Until that draw, what is
// drawn into the application surface through the view and lies wholly inside covered cells would
// be overwritten unseen, so it is left out: sprite, background and surface quads, tiles, and the
// cells of view caches' pictures.
//
// The cover is given when the view's Draw event starts (by the source set below) and ends when the
// covering draw comes (the giver ends it), at the end of the view, when the application surface is
// read while it is in force (a draw sampling it, a copy or a pixel read: what was left out would
// show; a debug line says so), and whenever the giver finds its promise broken.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gfx.h"
#include "gfx/backend.h"

namespace eng::gfx {

/// The covered cells of a rectangle of the room: `cell` pixels a side, columns c0 .. c0 + columns
/// - 1 and rows r0 .. r0 + rows - 1, row by row, nonzero where covered.
struct CoverCells {
  double cell = 32;
  std::int64_t c0 = 0, r0 = 0;
  int columns = 0, rows = 0;
  std::vector<std::uint8_t> covered;
};

/// What gives the cover: called when each view's Draw event starts, with frame caching on and the
/// frame's pixels drawn, drawing into the application surface through an unturned view. It calls
/// cover_set or nothing.
void set_cover_source(std::function<void()> source);
/// Called by the frame when a view's Draw event starts.
void cover_begin_draw();

/// Puts the cover in force for the drawing into the application surface through the current view
/// and matrices, as they stand now.
void cover_set(CoverCells cells);
/// Ends the cover (nothing is left out from here on).
void cover_end();
bool cover_in_force();
/// Whether the cover applies to a draw made now: it is in force and the draw goes into the
/// application surface through the view and matrices it was given for, the world matrix the
/// identity.
bool cover_applies();
/// After cover_applies(): whether the room rectangle [x0, x1) x [y0, y1) lies wholly inside
/// covered cells.
bool covered(double x0, double y0, double x1, double y1);
/// Whether a picture drawn now texel for pixel may be drawn in other rectangles than it would be
/// without the cover, with the same pixels: the view maps one room pixel to one pixel of the
/// application surface, and no pixel's centre falls near the edge of a room pixel, where a
/// rectangle cut otherwise could take the texel on the other side.
bool cover_cuts_exactly();
/// The same test for any view drawn into a target through `viewport`: one room pixel to one pixel,
/// no pixel's centre near the edge of a room pixel.
bool view_draws_texel_for_pixel(int view, const Viewport& viewport);
/// Whether a quad with these corners (x, y pairs) drawn now would be overwritten unseen: the cover
/// applies and its bounding box lies wholly inside covered cells (a turned quad's box taken a
/// pixel wider, so that rounding at its slanted edges cannot reach past it).
bool quad_covered(const std::array<double, 8>& corners);
/// Whether a draw made now, with the drawing state in force, replaces each pixel it draws with an
/// opaque colour (an opaque texel at alpha 1, through no shader or one that keeps alpha as drawn)
/// wholly, and lands where the cover in force was given for: the blending off or one that takes
/// such a colour as it is and none of what was there, every channel written, no alpha test that
/// drops it. What the giver checks when its covering draw comes.
bool draw_replaces_opaque();
/// A draw or copy is about to read `texture`: the application surface read while the cover is in
/// force ends it, with a debug line.
void cover_before_read(TextureId texture);

}  // namespace eng::gfx
