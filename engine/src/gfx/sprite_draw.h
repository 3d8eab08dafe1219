// Placing an image (a sprite frame, a background, a surface) on the target: the shared geometry of
// every draw_sprite_*, draw_background_* and draw_surface_* form.
#pragma once

#include <array>

#include "engine/gfx.h"

namespace eng::gfx {

struct Image {
  TextureId texture = -1;
  int width = 0, height = 0;
  double xorigin = 0, yorigin = 0;
};

/// Scaled about the origin, rotated (degrees, counter-clockwise on screen), placed at (x, y).
void draw_image_ext(const Image& img, double x, double y, double xscale, double yscale, double rot,
                    double colour, double alpha);
/// The whole image over the box; the origin is ignored.
void draw_image_stretched(const Image& img, double x, double y, double w, double h, double colour,
                          double alpha);
/// A source rectangle, scaled and rotated about its top-left corner at (x, y); corner colours
/// top-left, top-right, bottom-right, bottom-left.
void draw_image_general(const Image& img, double left, double top, double w, double h, double x,
                        double y, double xscale, double yscale, double rot,
                        const std::array<double, 4>& colours, double alpha);
/// Copies over the whole visible area of the target, one with its origin at (x, y).
void draw_image_tiled(const Image& img, double x, double y, double xscale, double yscale,
                      double colour, double alpha);
/// The image's corners at four points (top-left, top-right, bottom-right, bottom-left).
void draw_image_pos(const Image& img, const std::array<double, 8>& corners, double alpha);

}  // namespace eng::gfx
