// Surfaces: images the game draws into and draws with, the application surface the world is drawn
// into, byte buffers that surface pixels are copied into, and saving images to PNG. Sizes and ids
// are the engine's own, so every answer here is the same with or without pixels (the null backend
// keeps sizes and reads back zeros).
//
// Lifecycle: ids rise from 0 (the application surface) and are never reused. A surface can be lost
// at any time (surface_exists turns false; tests do it with gfx_test::lose_surfaces) and creating
// one can fail; a new or resized surface starts transparent black.
#pragma once

#include <cstdint>
#include <string>

#include "engine/gfx.h"
#include "engine/ids.h"
#include "engine/value.h"

namespace eng {

/// The surface the room is drawn into, through each view's port. After Post Draw the engine draws
/// it onto the screen through the shader then current, scaled to the window with letterbox bars.
inline constexpr int application_surface = 0;

/// Each side is truncated; below 1 or above 8192 is refused. Returns the new id, or -1 with a
/// debug message. Works in any event.
int surface_create(double width, double height);
/// A surface for a picture the game keeps for itself between frames, where it leaves the game's
/// other ids alone: its id comes from a count of its own (from 2^30 up, never reused) and its
/// texture has no texture id, so a run that makes one hands out every other surface and texture id
/// as a run without it. Otherwise a surface like any other (it is lost with the others); -1 when
/// it cannot be made.
double surface_create_unlisted(double width, double height);
/// Frees a surface; anything that names no live surface (another kind of value included) does
/// nothing. The application surface cannot be freed.
void surface_free(const Value& surface);
/// False for a freed or lost surface and for anything that is not a surface id.
bool surface_exists(const Value& surface);
/// New size (truncated, the same limits as surface_create); the contents become transparent
/// black. False when refused.
bool surface_resize(double surface, double width, double height);
/// 0 for a surface that does not exist.
double surface_get_width(double surface);
double surface_get_height(double surface);
/// The surface's image as a texture (UV 0..1 spans the surface); -1 when it does not exist.
TextureId surface_get_texture(double surface);

/// Draws into the surface from now on: pushes the target with the current view and projection,
/// sets the view to a translation by (-w/2, -h/2) and the projection to a pure scale (2/w, -2/h),
/// so surface pixel (0, 0) is the top-left corner. False (nothing changes) for no surface.
bool surface_set_target(double surface);
/// Pops the target, restoring the previous one with its view and projection. False when there is
/// nothing to pop.
bool surface_reset_target();
/// The surface drawn into now; -1 while drawing onto the screen or the application surface as the
/// frame's own target.
int surface_get_target();

/// The pixel at (x, y) as a colour (0xBBGGRR); 0 outside the surface or without pixels.
double surface_getpixel(double surface, double x, double y);
/// The same with alpha in the high byte (0xAABBGGRR).
double surface_getpixel_ext(double surface, double x, double y);
/// Replaces the pixels of dest at (x, y) by those of src (whole, or the source rectangle).
void surface_copy(double dest, double x, double y, double src);
void surface_copy_part(double dest, double x, double y, double src, double xs, double ys, double ws,
                       double hs);
/// Writes the surface to a PNG in the user directory (the name is checked like every file the
/// game writes), through a temporary file; false with a debug message when it cannot.
bool surface_save(double surface, const std::string& filename);
/// Writes what the screen shows (the last finished frame) to a PNG, opaque, the same way.
bool screen_save(const std::string& filename);

/// Makes a new sprite from a rectangle of a surface, after every sprite of the manifest. Returns
/// its index, or -1. removeback clears pixels of the bottom-left pixel's colour.
AssetIndex sprite_create_from_surface(double surface, double x, double y, double width,
                                      double height, bool removeback, bool smooth, double xorig,
                                      double yorig);
/// Deletes a sprite made at run time; manifest sprites stay.
void sprite_delete(double sprite);

/// Draws a surface as a sprite with its origin at its top-left corner.
void draw_surface(double surface, double x, double y);
void draw_surface_ext(double surface, double x, double y, double xscale, double yscale, double rot,
                      double colour, double alpha);
void draw_surface_stretched(double surface, double x, double y, double width, double height);
void draw_surface_stretched_ext(double surface, double x, double y, double width, double height,
                                double colour, double alpha);
void draw_surface_part(double surface, double left, double top, double width, double height,
                       double x, double y);
void draw_surface_part_ext(double surface, double left, double top, double width, double height,
                           double x, double y, double xscale, double yscale, double colour,
                           double alpha);
void draw_surface_tiled(double surface, double x, double y);
void draw_surface_tiled_ext(double surface, double x, double y, double xscale, double yscale,
                            double colour, double alpha);
void draw_surface_general(double surface, double left, double top, double width, double height,
                          double x, double y, double xscale, double yscale, double rot, double c1,
                          double c2, double c3, double c4, double alpha);

// ---- byte buffers ------------------------------------------------------------------------------

inline constexpr int buffer_fixed = 0, buffer_grow = 1, buffer_wrap = 2, buffer_fast = 3;
inline constexpr int buffer_u8 = 1, buffer_s8 = 2, buffer_u16 = 3, buffer_s16 = 4, buffer_u32 = 5,
                     buffer_s32 = 6, buffer_f16 = 7, buffer_f32 = 8, buffer_f64 = 9,
                     buffer_bool = 10;

/// A zero-filled buffer of `size` bytes (truncated; 0 to 1 GiB). Ids rise from 0. -1 when refused.
int buffer_create(double size, double type, double alignment);
/// Anything that names no buffer does nothing.
void buffer_delete(const Value& buffer);
bool buffer_exists(const Value& buffer);
double buffer_get_size(double buffer);
/// Copies a surface's pixels into the buffer from byte `offset` (mode 0; `modulo` bytes skipped
/// after each row): rows from the top, 4 bytes a pixel in the order red, green, blue, alpha, so a
/// little-endian u32 reads 0xAABBGGRR. Copies nothing, with a debug message, when the buffer is
/// too small or the surface does not exist.
void buffer_get_surface(double buffer, double surface, double mode, double offset, double modulo);
/// The value of `type` at byte `offset` (truncated), little-endian; undefined outside the buffer.
Value buffer_peek(double buffer, double offset, double type);
/// Writes a value; nothing outside the buffer.
void buffer_poke(double buffer, double offset, double type, double value);

// ---- kept drawing ----------------------------------------------------------------------------

/// For surfaces the game draws anew every frame (the light map and what it is made from): what is
/// drawn into surfaces from gfx_keep_begin() to gfx_keep_end() is held back and worked out, and a
/// surface whose drawing would leave it as it already is keeps what it holds instead of being drawn
/// again. Nothing the game can read changes: its calls, ids and every value read back are as
/// without it; a read of pixels, or drawing that reads or draws into such a surface, first brings it
/// up to date. A span may be reopened later in the frame (its drawing is settled together), and
/// every span is settled when the frame ends. Kept only with pixels and frame caching on.
void gfx_keep_begin();
void gfx_keep_end();

/// A name for what the surface holds once the drawing held back so far is settled: two calls
/// that give the same name other than 0 mean the same pixels, so a surface whose name has not
/// changed since the last look holds what it held then. 0 where that is not known: no such
/// surface, no pixels, or frame caching off.
std::uint64_t gfx_surface_content(double surface);

/// From here on, draws and clears into the current target reach only the pixels of the rectangle
/// from (x, y), `width` x `height`, in the target's own pixels (truncated; row 0 at the top);
/// everything else keeps what it holds. Setting or resetting the target (surface_set_target,
/// surface_reset_target) and each view of the frame start without it, and a target set again
/// comes back with what it had.
void gfx_set_scissor(double x, double y, double width, double height);
void gfx_reset_scissor();

/// Lays two surfaces of the application surface's size over the world drawn so far, pixel for
/// pixel: `multiply` multiplied in (as bm_zero, bm_src_colour), then `over` blended normally over
/// that, each as it is now (-1, or a surface of another size: that one is left out). The engine
/// lays them as late as it can: before anything more is drawn into the world or read from it, or,
/// when nothing is, in the present that shows the world on the screen, where they cost no pass of
/// their own. There, each channel is rounded once where the two passes would round after each, so
/// it can come out one level apart; and only when the present reads the application surface texel
/// for texel, the overlay asked for no alpha test and no colour mask, and the shader in force
/// passes the world's texel through eng_overlay() (shaders.h), as the engine's own does. Asking
/// again before they were laid lays the first pair first. Nothing to do without pixels.
void gfx_overlay_world(double multiply, double over);

// ---- test hooks
// ----------------------------------------------------------------------------------

namespace gfx_test {
/// Loses every surface but the application surface, as a device reset would.
void lose_surfaces();
/// Makes the next `count` surface creations (and resizes) fail, once `after` more have succeeded.
void fail_next_surface_creates(int count, int after = 0);
/// Marks a shader as not compiled (or compiles it again with `fail` false).
void fail_shader_compile(AssetIndex shader, bool fail = true);
}  // namespace gfx_test

}  // namespace eng
