// A light's footprint, its light projection and the matrix that fits them to its surfaces.
#include "lighting/glr_light_footprint.h"

#include "engine/assets.h"

namespace game {

GlrLightFootprint glr_light_footprint(eng::AssetIndex sprite, double xscale, double yscale) {
  GlrLightFootprint fp;
  fp.width = eng::sprite_get_width(sprite);
  fp.height = eng::sprite_get_height(sprite);
  fp.xorigin = eng::sprite_get_xoffset(sprite);
  fp.yorigin = eng::sprite_get_yoffset(sprite);
  fp.scaled_width = fp.width * xscale;
  fp.scaled_height = fp.height * yscale;
  fp.scaled_xorigin = fp.xorigin * xscale;
  fp.scaled_yorigin = fp.yorigin * yscale;
  // The origin's share of the sprite, 0 to 1, becomes clip space's -1 to 1, with y flipped because
  // clip y points up. On a 128 pixel sprite with its origin at (32, 96), both offsets are -0.5,
  // whatever the scales.
  fp.offset_x = 2 * fp.scaled_xorigin / fp.scaled_width - 1;
  fp.offset_y = 1 - 2 * fp.scaled_yorigin / fp.scaled_height;
  // A target's own projection spans the unscaled sprite, so dividing by the scales fits the larger
  // footprint into it: at xscale 2, a 128 pixel sprite's 256 pixels fill the surface.
  fp.clip_matrix =
      eng::matrix_build(fp.offset_x, fp.offset_y, 0, 0, 0, 0, 1 / xscale, 1 / yscale, 1);
  return fp;
}

void glr_set_light_projection(double x, double y, double rotation, const GlrLightFootprint& fp) {
  eng::d3d_set_projection_ortho(x - fp.scaled_width / 2, y - fp.scaled_height / 2, fp.scaled_width,
                                fp.scaled_height, -rotation);
}

}  // namespace game
