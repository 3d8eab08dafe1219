// Rings, rectangle frames and sprite panels of a given line width.
#include "text/outline_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"

namespace game {

namespace {

/// A ring finer than this is drawn with this many segments: a huge count would stall the frame
/// and looks no rounder.
constexpr double kMaxRingSegments = 4096;

}  // namespace

void draw_circle_width(double x, double y, double radius, double line_width, double segments,
                       double align) {
  // The ring needs a positive, finite number of pieces; anything else draws nothing.
  if (!std::isfinite(segments) || !(segments > 0)) return;
  const double side = eng::sign(align);
  const double half = line_width / 2;
  const double outer = radius + half + half * side, inner = radius - (half - half * side);
  const double step = 360 / std::min(segments, kMaxRingSegments);
  const auto point = [&](double distance, double angle) {
    eng::draw_vertex(x + eng::lengthdir_x(distance, angle), y + eng::lengthdir_y(distance, angle));
  };
  eng::draw_primitive_begin(eng::pr_trianglestrip);
  point(inner, 0);
  for (double a = 0; eng::real_lt(a, 360); a += step) {
    point(outer, a);
    point(inner, a + step);
  }
  point(outer, 0);
  eng::draw_primitive_end();
}

void draw_rectangle_width(double x1, double y1, double x2, double y2, double line_width) {
  const double l = std::min(x1, x2), t = std::min(y1, y2);
  const double r = std::max(x1, x2), b = std::max(y1, y2);
  const double h = line_width / 2;
  eng::draw_primitive_begin(eng::pr_trianglestrip);
  // Outer and inner corner in turn, round the frame and back to the first pair to close it.
  eng::draw_vertex(l - h, t - h);
  eng::draw_vertex(l + h, t + h);
  eng::draw_vertex(r + h, t - h);
  eng::draw_vertex(r - h, t + h);
  eng::draw_vertex(r + h, b + h);
  eng::draw_vertex(r - h, b - h);
  eng::draw_vertex(l - h, b + h);
  eng::draw_vertex(l + h, b - h);
  eng::draw_vertex(l - h, t - h);
  eng::draw_vertex(l + h, t + h);
  eng::draw_primitive_end();
}

void draw_rectangle_sprite(double x, double y, double width, double height, eng::AssetIndex sprite,
                           double colour, double alpha) {
  const double sw = eng::sprite_get_width(sprite), sh = eng::sprite_get_height(sprite);
  const auto piece = [&](double subimage, double px, double py, double xscale, double yscale) {
    eng::draw_sprite_ext(sprite, subimage, px, py, xscale, yscale, 0, colour, alpha);
  };
  piece(0, x, y, 1, 1);
  piece(1, x + width - sw, y, 1, 1);
  piece(2, x, y + height - sh, 1, 1);
  piece(3, x + width - sw, y + height - sh, 1, 1);
  // The fill as a cross between the corners: a tall strip and a wide one.
  piece(4, x, y + sh, width / sw, (height - 2 * sh) / sh);
  piece(4, x + sw, y, (width - 2 * sw) / sw, height / sh);
}

}  // namespace game
