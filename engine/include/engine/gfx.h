// Drawing: the global draw state (colour, alpha, font, alignment, blend mode, alpha test, texture
// sampling), sprites, backgrounds and primitives. The state lives in the engine and reads back the
// same whichever backend draws (OpenGL or none), and it persists between calls, events and frames
// until the game changes it. Surfaces are in surfaces.h, shaders, vertex buffers and matrices in
// shaders.h, the window and the GUI layer in display.h, text in text.h.
//
// Conventions (the same on every backend):
// - Coordinates are pixels with y down. Row 0 and texture v = 0 are the top of every texture,
//   surface and the screen; UV 0..1 spans exactly one sprite frame, background or surface.
// - Colours are 0xBBGGRR reals (colour.h); -1 is white. Alpha is kept clamped to 0..1.
// - Blend factors apply to colour and alpha alike; pixels hold straight, not premultiplied, alpha.
// - Filled rectangles cover the pixels x1..x2 and y1..y2 inclusive, so (0, 0)-(w-1, h-1) fills a
//   w x h box and its outline is the 1-pixel frame of that box. Lines and points treat their
//   coordinates as pixel indices (a line from (x1, y) to (x2, y) lights row y).
// - Plain sprite, background and surface draws are untinted and take the draw alpha; the _ext,
//   _general and _stretched_ext forms take their own colour and alpha. A subimage is floored and
//   taken modulo the frame count; -1 means the calling instance's image_index.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ids.h"
#include "engine/value.h"

namespace eng {

/// A texture as the game holds it: a sprite frame, a background, a surface's image. -1 is none.
using TextureId = int;

inline constexpr int fa_left = 0, fa_center = 1, fa_right = 2;
inline constexpr int fa_top = 0, fa_middle = 1, fa_bottom = 2;

/// Blend modes as (source, destination) factors: normal (src alpha, inv src alpha), add (src
/// alpha, one), max (src alpha, inv src colour), subtract (zero, inv src colour: white over
/// opaque black leaves colour and alpha at 0).
inline constexpr int bm_normal = 0, bm_add = 1, bm_max = 2, bm_subtract = 3;
/// Blend factors for draw_set_blend_mode_ext. They start at 1, so 0 names no factor.
inline constexpr int bm_zero = 1, bm_one = 2, bm_src_colour = 3, bm_inv_src_colour = 4,
                     bm_src_alpha = 5, bm_inv_src_alpha = 6, bm_dest_alpha = 7,
                     bm_inv_dest_alpha = 8, bm_dest_colour = 9, bm_inv_dest_colour = 10,
                     bm_src_alpha_sat = 11;
inline constexpr int bm_src_color = bm_src_colour, bm_inv_src_color = bm_inv_src_colour,
                     bm_dest_color = bm_dest_colour, bm_inv_dest_color = bm_inv_dest_colour;

inline constexpr int pr_pointlist = 1, pr_linelist = 2, pr_linestrip = 3, pr_trianglelist = 4,
                     pr_trianglestrip = 5, pr_trianglefan = 6;

// ---- draw state ------------------------------------------------------------------------------

/// The colour of primitives and text (black until set).
void draw_set_colour(double colour);
double draw_get_colour();
/// Clamped to 0..1 when set: above 1 draws opaque, below 0 draws nothing.
void draw_set_alpha(double alpha);
double draw_get_alpha();
/// The font text is drawn and measured in. A real is truncated; undefined selects font 0; a
/// string or other value is refused with a debug message. -1 (the start) is the default font.
void draw_set_font(const Value& font);
double draw_get_font();
/// fa_left / fa_center / fa_right and fa_top / fa_middle / fa_bottom (truncated; others refused).
void draw_set_halign(double halign);
void draw_set_valign(double valign);
double draw_get_halign();
double draw_get_valign();
/// Segments of a full circle for circles, ellipses and rounded corners: 4 to 64, rounded down
/// to a multiple of 4 (24 at the start).
void draw_set_circle_precision(double precision);
double draw_get_circle_precision();

/// A bm_ mode; an unknown number is refused with a debug message.
void draw_set_blend_mode(double mode);
/// Any pair of bm_ factors; a factor the engine does not know leaves the blending unchanged.
void draw_set_blend_mode_ext(double src, double dest);
/// The factors in force (bm_ numbers).
double draw_get_blend_src();
double draw_get_blend_dest();
/// Blending off replaces the target's pixels (colour and alpha) by what is drawn.
void draw_enable_alphablend(bool enable);
/// Which channels draws write.
void draw_set_colour_write_enable(bool red, bool green, bool blue, bool alpha);
/// The alpha test drops fragments whose alpha x 255 (rounded) is not above the reference, in
/// every shader, the game's included.
void draw_set_alpha_test(bool enable);
/// 0-255; kept until changed.
void draw_set_alpha_test_ref_value(double ref);
bool draw_get_alpha_test();
double draw_get_alpha_test_ref_value();

/// Fills the current target (all of it) with an opaque colour, or with the given alpha.
void draw_clear(double colour);
void draw_clear_alpha(double colour, double alpha);

// ---- texture sampling (per stage; stage 0 is the base texture)
// -----------------------------------

/// Repeat wraps coordinates outside 0..1 (so -0.25 reads 0.75); off clamps to the edge. Off at
/// the start. The plain forms set every stage.
void texture_set_repeat(bool repeat);
void texture_set_repeat_ext(double stage, bool repeat);
bool texture_get_repeat(double stage = 0);
/// Linear filtering; off (nearest texels) at the start, so opaque texels read exactly 1.
void texture_set_interpolation(bool linear);
void texture_set_interpolation_ext(double stage, bool linear);
bool texture_get_interpolation(double stage = 0);
/// Binds a texture to a stage (a sampler index from shader_get_sampler_index) until changed;
/// -1 unbinds it. Stage 0 is set by each draw itself.
void texture_set_stage(double stage, TextureId texture);
/// The UV extent of the image on its texture: always 1, since every image fills its own texture.
double texture_get_width(TextureId texture);
double texture_get_height(TextureId texture);
/// The UV size of one texel (1 / pixels); 0 for no texture.
double texture_get_texel_width(TextureId texture);
double texture_get_texel_height(TextureId texture);

// ---- sprites and backgrounds -----------------------------------------------------------------

/// The texture of one frame (subimage taken modulo the frame count); -1 for an unknown sprite.
TextureId sprite_get_texture(double sprite, double subimage);
/// UV left, top, right, bottom, then the trimmed offsets and kept fractions: {0, 0, 1, 1, 0, 0,
/// 1, 1} for every frame, as no frame is trimmed or packed.
std::array<double, 8> sprite_get_uvs(double sprite, double subimage);
TextureId background_get_texture(double background);

void draw_sprite(double sprite, double subimage, double x, double y);
/// Scaled about the origin, then rotated (degrees, counter-clockwise on screen), then placed at
/// (x, y); colour multiplies (black gives a silhouette keeping the sprite's alpha).
void draw_sprite_ext(double sprite, double subimage, double x, double y, double xscale,
                     double yscale, double rot, double colour, double alpha);
/// A source rectangle (sprite pixels) drawn with its top-left at (x, y); the origin is ignored.
void draw_sprite_part(double sprite, double subimage, double left, double top, double width,
                      double height, double x, double y);
void draw_sprite_part_ext(double sprite, double subimage, double left, double top, double width,
                          double height, double x, double y, double xscale, double yscale,
                          double colour, double alpha);
/// The whole frame stretched over the box; the origin is ignored.
void draw_sprite_stretched(double sprite, double subimage, double x, double y, double width,
                           double height);
void draw_sprite_stretched_ext(double sprite, double subimage, double x, double y, double width,
                               double height, double colour, double alpha);
/// A source rectangle scaled and rotated about its own top-left corner at (x, y), with a colour
/// per corner (top-left, top-right, bottom-right, bottom-left).
void draw_sprite_general(double sprite, double subimage, double left, double top, double width,
                         double height, double x, double y, double xscale, double yscale,
                         double rot, double c1, double c2, double c3, double c4, double alpha);
/// Repeats the frame over the whole visible area, one copy with its origin at (x, y).
void draw_sprite_tiled(double sprite, double subimage, double x, double y);
void draw_sprite_tiled_ext(double sprite, double subimage, double x, double y, double xscale,
                           double yscale, double colour, double alpha);
/// The frame's corners placed at four points: top-left, top-right, bottom-right, bottom-left.
void draw_sprite_pos(double sprite, double subimage, double x1, double y1, double x2, double y2,
                     double x3, double y3, double x4, double y4, double alpha);

void draw_background(double background, double x, double y);
void draw_background_ext(double background, double x, double y, double xscale, double yscale,
                         double rot, double colour, double alpha);
void draw_background_stretched(double background, double x, double y, double width, double height);
void draw_background_stretched_ext(double background, double x, double y, double width,
                                   double height, double colour, double alpha);
void draw_background_part(double background, double left, double top, double width, double height,
                          double x, double y);
void draw_background_part_ext(double background, double left, double top, double width,
                              double height, double x, double y, double xscale, double yscale,
                              double colour, double alpha);
void draw_background_tiled(double background, double x, double y);
void draw_background_tiled_ext(double background, double x, double y, double xscale, double yscale,
                               double colour, double alpha);
void draw_background_general(double background, double left, double top, double width,
                             double height, double x, double y, double xscale, double yscale,
                             double rot, double c1, double c2, double c3, double c4, double alpha);

// ---- primitives (in the draw colour and alpha unless given)
// --------------------------------------

void draw_point(double x, double y);
void draw_point_colour(double x, double y, double colour);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_width(double x1, double y1, double x2, double y2, double width);
void draw_line_colour(double x1, double y1, double x2, double y2, double c1, double c2);
void draw_line_width_colour(double x1, double y1, double x2, double y2, double width, double c1,
                            double c2);
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
/// Corner colours top-left, top-right, bottom-right, bottom-left (corners as passed).
void draw_rectangle_colour(double x1, double y1, double x2, double y2, double c1, double c2,
                           double c3, double c4, bool outline);
/// Corner radii of 10 pixels (the _ext forms take them); c1 at the centre fading to c2 at the edge.
void draw_roundrect(double x1, double y1, double x2, double y2, bool outline);
void draw_roundrect_colour(double x1, double y1, double x2, double y2, double c1, double c2,
                           bool outline);
void draw_roundrect_ext(double x1, double y1, double x2, double y2, double xrad, double yrad,
                        bool outline);
void draw_roundrect_colour_ext(double x1, double y1, double x2, double y2, double xrad, double yrad,
                               double c1, double c2, bool outline);
/// c1 at the centre, c2 at the rim.
void draw_circle(double x, double y, double r, bool outline);
void draw_circle_colour(double x, double y, double r, double c1, double c2, bool outline);
/// The ellipse inscribed in the box (x1, y1)-(x2, y2).
void draw_ellipse(double x1, double y1, double x2, double y2, bool outline);
void draw_ellipse_colour(double x1, double y1, double x2, double y2, double c1, double c2,
                         bool outline);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
void draw_triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3,
                          double c1, double c2, double c3, bool outline);
/// A line with a filled head of `size` pixels at (x2, y2).
void draw_arrow(double x1, double y1, double x2, double y2, double size);
/// A bar filled to amount (0-100 percent) in a colour between mincol and maxcol; direction 0
/// fills from the left, 1 from the right, 2 from the top, 3 from the bottom.
void draw_healthbar(double x1, double y1, double x2, double y2, double amount, double backcol,
                    double mincol, double maxcol, double direction, bool showback, bool showborder);

/// A primitive built vertex by vertex; draw_primitive_end draws it with the current state.
/// Textured vertices take UV 0..1 across the texture (-1 or an unknown texture: none).
void draw_primitive_begin(double kind);
void draw_primitive_begin_texture(double kind, TextureId texture);
void draw_vertex(double x, double y);
void draw_vertex_colour(double x, double y, double colour, double alpha);
void draw_vertex_texture(double x, double y, double u, double v);
void draw_vertex_texture_colour(double x, double y, double u, double v, double colour,
                                double alpha);
void draw_primitive_end();

// ---- the other spelling ------------------------------------------------------------------------

inline void draw_set_color(double c) {
  draw_set_colour(c);
}
inline double draw_get_color() {
  return draw_get_colour();
}
inline void draw_set_color_write_enable(bool r, bool g, bool b, bool a) {
  draw_set_colour_write_enable(r, g, b, a);
}
inline void draw_point_color(double x, double y, double c) {
  draw_point_colour(x, y, c);
}
inline void draw_line_color(double x1, double y1, double x2, double y2, double c1, double c2) {
  draw_line_colour(x1, y1, x2, y2, c1, c2);
}
inline void draw_line_width_color(double x1, double y1, double x2, double y2, double w, double c1,
                                  double c2) {
  draw_line_width_colour(x1, y1, x2, y2, w, c1, c2);
}
inline void draw_rectangle_color(double x1, double y1, double x2, double y2, double c1, double c2,
                                 double c3, double c4, bool outline) {
  draw_rectangle_colour(x1, y1, x2, y2, c1, c2, c3, c4, outline);
}
inline void draw_roundrect_color(double x1, double y1, double x2, double y2, double c1, double c2,
                                 bool outline) {
  draw_roundrect_colour(x1, y1, x2, y2, c1, c2, outline);
}
inline void draw_roundrect_color_ext(double x1, double y1, double x2, double y2, double xr,
                                     double yr, double c1, double c2, bool outline) {
  draw_roundrect_colour_ext(x1, y1, x2, y2, xr, yr, c1, c2, outline);
}
inline void draw_circle_color(double x, double y, double r, double c1, double c2, bool outline) {
  draw_circle_colour(x, y, r, c1, c2, outline);
}
inline void draw_ellipse_color(double x1, double y1, double x2, double y2, double c1, double c2,
                               bool outline) {
  draw_ellipse_colour(x1, y1, x2, y2, c1, c2, outline);
}
inline void draw_triangle_color(double x1, double y1, double x2, double y2, double x3, double y3,
                                double c1, double c2, double c3, bool outline) {
  draw_triangle_colour(x1, y1, x2, y2, x3, y3, c1, c2, c3, outline);
}
inline void draw_vertex_color(double x, double y, double c, double a) {
  draw_vertex_colour(x, y, c, a);
}
inline void draw_vertex_texture_color(double x, double y, double u, double v, double c, double a) {
  draw_vertex_texture_colour(x, y, u, v, c, a);
}

}  // namespace eng
