// Sprites and backgrounds on the target: the image placements every draw_sprite_*,
// draw_background_* and draw_surface_* form shares, and the sprite and background built-ins.
#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/math.h"
#include "gfx/gfx_module.h"
#include "gfx/sprite_draw.h"

namespace eng {

namespace gfx {

namespace {

// Corners of the box (x0, y0)-(x1, y1) in local pixels, scaled, turned counter-clockwise on screen
// and moved to (x, y).
std::array<double, 8> place(double x0, double y0, double x1, double y1, double x, double y,
                            double xscale, double yscale, double rot) {
  // With y growing downwards, a positive angle must lift the right-hand side: at rot 90 (s = 1, c
  // = 0) the local point (10, 0) lands at (x, y - 10), straight above the pivot.
  double s, c;
  sin_cos_degrees(rot, s, c);
  // The corners go top-left, top-right, bottom-right, bottom-left. The callers pair them with
  // texture coordinates and corner colours in that order, so it must not change.
  const double lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
  std::array<double, 8> out;
  for (int i = 0; i < 4; ++i) {
    // Scaling comes before turning, so unequal scales stretch along the image's own axes and not
    // the screen's. A negative scale mirrors about the local zero point.
    const double px = lx[i] * xscale, py = ly[i] * yscale;
    out[i * 2] = x + px * c + py * s;
    out[i * 2 + 1] = y - px * s + py * c;
  }
  return out;
}

// The rectangle of room (or surface) coordinates the target shows, through the current matrices.
bool visible_area(double& left, double& top, double& right, double& bottom) {
  const TargetFrame& t = current_target();
  const Matrix mvp = matrix_multiply(matrix_multiply(m().state.world, t.view), t.projection);
  // The translation sits in elements 12 and 13, so clip x = a * px + c * py + e and clip y = b *
  // px + d * py + f. Only these x and y terms are used; depth and the perspective divide play no
  // part.
  const double a = mvp[0], b = mvp[1], c = mvp[4], d = mvp[5], e = mvp[12], f = mvp[13];
  const double det = a * d - b * c;
  // A zero determinant means the matrices flatten the plane to a line or a point, and there is no
  // inverse. The four outputs are then left unset, so a caller must not read them after false.
  if (det == 0 || !std::isfinite(det)) return false;
  // The bounds start inside out, so the first corner sets all four of them.
  left = top = INFINITY;
  right = bottom = -INFINITY;
  // Each clip corner is taken back through the inverse of the 2x2 part. All four are needed
  // because under a turned view any of them can be the outermost. For a view 320 wide from 0, a =
  // 2/320 and e = -1, so clip x -1 gives 0 and +1 gives 320.
  for (double cx : {-1.0, 1.0}) {
    for (double cy : {-1.0, 1.0}) {
      const double px = ((cx - e) * d - (cy - f) * c) / det;
      const double py = ((cy - f) * a - (cx - e) * b) / det;
      left = std::min(left, px), right = std::max(right, px);
      top = std::min(top, py), bottom = std::max(bottom, py);
    }
  }
  return true;
}

// More copies than this in one tiled draw means a scale near 0; the draw is skipped.
constexpr double kMaxTiles = 250000;

// Where the draw leaves nothing, the image is empty (every placement stops at once) and only
// the sprite's textures are made, as a seen draw would make them.
Image sprite_image(double sprite, double subimage) {
  const int spr = index_of(sprite);
  if (draws_leave_nothing()) {
    keep_sprite_textures(spr);
    return {};
  }
  const SpriteInfo* info = assets().sprite(spr);
  const int frame = sprite_frame_of(spr, subimage);
  // An unknown sprite or a negative frame gives the empty image, so the draw silently does
  // nothing.
  if (!info || frame < 0) return {};
  return {sprite_frame_texture(spr, frame), info->width, info->height, info->xorigin,
          info->yorigin};
}

// Backgrounds get the origin (0, 0), so they are placed, scaled and turned about their top-left
// corner. The index loses its fraction; an unknown one gives the empty image.
Image background_image(double background) {
  const BackgroundInfo* info = assets().background(static_cast<int>(background));
  if (!info) return {};
  return {background_texture(static_cast<int>(background)), info->width, info->height, 0, 0};
}

// Every placement checks this first. It stops empty images, and it also keeps the divisions by
// width and height further down from dividing by zero.
bool drawable(const Image& img) {
  return img.width > 0 && img.height > 0;
}

}  // namespace

// The box is laid out around the origin before it is placed, so the origin lands on (x, y)
// whatever the scale and angle. A 32x32 image with origin (16, 16), drawn at (100, 50) with scale
// 2, covers (68, 18) to (132, 82).
void draw_image_ext(const Image& img, double x, double y, double xscale, double yscale, double rot,
                    double colour, double alpha) {
  if (!drawable(img)) return;
  const auto c = place(-img.xorigin, -img.yorigin, img.width - img.xorigin,
                       img.height - img.yorigin, x, y, xscale, yscale, rot);
  quad(img.texture, c, 0, 0, 1, 1, {colour, colour, colour, colour}, alpha);
}

// The corners are written out directly, so a negative w or h mirrors the image to the other side
// of (x, y).
void draw_image_stretched(const Image& img, double x, double y, double w, double h, double colour,
                          double alpha) {
  if (!drawable(img)) return;
  quad(img.texture, {x, y, x + w, y, x + w, y + h, x, y + h}, 0, 0, 1, 1,
       {colour, colour, colour, colour}, alpha);
}

void draw_image_general(const Image& img, double left, double top, double w, double h, double x,
                        double y, double xscale, double yscale, double rot,
                        const std::array<double, 4>& colours, double alpha) {
  if (!drawable(img) || w <= 0 || h <= 0) return;
  // The box starts at (0, 0), which puts the pivot on the rectangle's own top-left corner; the
  // image's origin is not used.
  const auto c = place(0, 0, w, h, x, y, xscale, yscale, rot);
  // Pixels become fractions of the image: left 16 and w 16 in an image 64 wide give 0.25 to 0.5.
  // The rectangle is not clipped to the image here.
  quad(img.texture, c, left / img.width, top / img.height, (left + w) / img.width,
       (top + h) / img.height, colours, alpha);
}

void draw_image_tiled(const Image& img, double x, double y, double xscale, double yscale,
                      double colour, double alpha) {
  // A zero scale would make the tile size zero, which the steps below divide by.
  if (!drawable(img) || xscale == 0 || yscale == 0) return;
  double left, top, right, bottom;
  if (!visible_area(left, top, right, bottom)) return;
  const double tw = img.width * std::abs(xscale), th = img.height * std::abs(yscale);
  // The copy whose origin is at (x, y) starts here; the others follow at whole tile steps.
  const double x0 = x - img.xorigin * std::abs(xscale), y0 = y - img.yorigin * std::abs(yscale);
  // The first index rounds down and the end, which is exclusive, rounds up, so partly visible
  // tiles are included. With tw 64, x0 10 and a view from 0 to 320, i runs from -1 to 4, covering
  // -54 to 330.
  const double i0 = std::floor((left - x0) / tw), i1 = std::ceil((right - x0) / tw);
  const double j0 = std::floor((top - y0) / th), j1 = std::ceil((bottom - y0) / th);
  // The product is taken in doubles, so a tiny scale cannot overflow an integer. A 1x1 image at
  // scale 0.5 over 320x240 needs 640 * 480 = 307200 tiles and is skipped whole.
  if ((i1 - i0) * (j1 - j0) > kMaxTiles) return;
  // Tile sizes are kept positive for the grid, so a negative scale mirrors by swapping the texture
  // coordinates inside each tile.
  const double u0 = xscale < 0 ? 1 : 0, v0 = yscale < 0 ? 1 : 0;
  for (double j = j0; j < j1; ++j) {
    for (double i = i0; i < i1; ++i) {
      // Each position comes from its index, not from a running sum, so rounding errors do not
      // build up across the grid.
      const double px = x0 + i * tw, py = y0 + j * th;
      quad(img.texture, {px, py, px + tw, py, px + tw, py + th, px, py + th}, u0, v0, 1 - u0,
           1 - v0, {colour, colour, colour, colour}, alpha);
    }
  }
}

// The corners are used as they come, without origin, scale or rotation, and the image is tinted
// white, which leaves its colours alone.
void draw_image_pos(const Image& img, const std::array<double, 8>& corners, double alpha) {
  if (!drawable(img)) return;
  quad(img.texture, corners, 0, 0, 1, 1, {c_white, c_white, c_white, c_white}, alpha);
}

}  // namespace gfx

using gfx::background_image;
using gfx::sprite_image;

void draw_sprite(double sprite, double subimage, double x, double y) {
  // The short forms use white and the current draw alpha; the forms that take an alpha pass it on
  // as given, without combining it with the current one.
  gfx::draw_image_ext(sprite_image(sprite, subimage), x, y, 1, 1, 0, c_white, draw_get_alpha());
}

void draw_sprite_ext(double sprite, double subimage, double x, double y, double xscale,
                     double yscale, double rot, double colour, double alpha) {
  gfx::draw_image_ext(sprite_image(sprite, subimage), x, y, xscale, yscale, rot, colour, alpha);
}

void draw_sprite_part(double sprite, double subimage, double left, double top, double width,
                      double height, double x, double y) {
  draw_sprite_part_ext(sprite, subimage, left, top, width, height, x, y, 1, 1, c_white,
                       draw_get_alpha());
}

void draw_sprite_part_ext(double sprite, double subimage, double left, double top, double width,
                          double height, double x, double y, double xscale, double yscale,
                          double colour, double alpha) {
  // (x, y) is where the part's top-left corner goes, not the sprite's origin.
  gfx::draw_image_general(sprite_image(sprite, subimage), left, top, width, height, x, y, xscale,
                          yscale, 0, {colour, colour, colour, colour}, alpha);
}

void draw_sprite_stretched(double sprite, double subimage, double x, double y, double width,
                           double height) {
  draw_sprite_stretched_ext(sprite, subimage, x, y, width, height, c_white, draw_get_alpha());
}

void draw_sprite_stretched_ext(double sprite, double subimage, double x, double y, double width,
                               double height, double colour, double alpha) {
  gfx::draw_image_stretched(sprite_image(sprite, subimage), x, y, width, height, colour, alpha);
}

void draw_sprite_general(double sprite, double subimage, double left, double top, double width,
                         double height, double x, double y, double xscale, double yscale,
                         double rot, double c1, double c2, double c3, double c4, double alpha) {
  // c1 to c4 run clockwise from the top-left corner of the part, before rotation.
  gfx::draw_image_general(sprite_image(sprite, subimage), left, top, width, height, x, y, xscale,
                          yscale, rot, {c1, c2, c3, c4}, alpha);
}

void draw_sprite_tiled(double sprite, double subimage, double x, double y) {
  draw_sprite_tiled_ext(sprite, subimage, x, y, 1, 1, c_white, draw_get_alpha());
}

void draw_sprite_tiled_ext(double sprite, double subimage, double x, double y, double xscale,
                           double yscale, double colour, double alpha) {
  gfx::draw_image_tiled(sprite_image(sprite, subimage), x, y, xscale, yscale, colour, alpha);
}

void draw_sprite_pos(double sprite, double subimage, double x1, double y1, double x2, double y2,
                     double x3, double y3, double x4, double y4, double alpha) {
  gfx::draw_image_pos(sprite_image(sprite, subimage), {x1, y1, x2, y2, x3, y3, x4, y4}, alpha);
}

void draw_background(double background, double x, double y) {
  draw_background_ext(background, x, y, 1, 1, 0, c_white, draw_get_alpha());
}

void draw_background_ext(double background, double x, double y, double xscale, double yscale,
                         double rot, double colour, double alpha) {
  gfx::draw_image_ext(background_image(background), x, y, xscale, yscale, rot, colour, alpha);
}

void draw_background_stretched(double background, double x, double y, double width, double height) {
  draw_background_stretched_ext(background, x, y, width, height, c_white, draw_get_alpha());
}

void draw_background_stretched_ext(double background, double x, double y, double width,
                                   double height, double colour, double alpha) {
  gfx::draw_image_stretched(background_image(background), x, y, width, height, colour, alpha);
}

void draw_background_part(double background, double left, double top, double width, double height,
                          double x, double y) {
  draw_background_part_ext(background, left, top, width, height, x, y, 1, 1, c_white,
                           draw_get_alpha());
}

void draw_background_part_ext(double background, double left, double top, double width,
                              double height, double x, double y, double xscale, double yscale,
                              double colour, double alpha) {
  gfx::draw_image_general(background_image(background), left, top, width, height, x, y, xscale,
                          yscale, 0, {colour, colour, colour, colour}, alpha);
}

void draw_background_tiled(double background, double x, double y) {
  draw_background_tiled_ext(background, x, y, 1, 1, c_white, draw_get_alpha());
}

void draw_background_tiled_ext(double background, double x, double y, double xscale, double yscale,
                               double colour, double alpha) {
  gfx::draw_image_tiled(background_image(background), x, y, xscale, yscale, colour, alpha);
}

void draw_background_general(double background, double left, double top, double width,
                             double height, double x, double y, double xscale, double yscale,
                             double rot, double c1, double c2, double c3, double c4, double alpha) {
  gfx::draw_image_general(background_image(background), left, top, width, height, x, y, xscale,
                          yscale, rot, {c1, c2, c3, c4}, alpha);
}

}  // namespace eng
