// The light's own surface, which the compositor adds to the light map: its base image and the
// soft shadows of its shadow sprites.
#include <algorithm>
#include <vector>

#include "engine/colour.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;

void glr_draw_light_image(const GlrLight& light) {
  eng::draw_sprite_ext(light.sprite, light.subimage, light.fp.xorigin, light.fp.yorigin, 1, 1, 0,
                       light.colour, 1);
}

namespace {

/// Where the frame keeps what it drew before, a light that is not static starts its surface from
/// a kept base image of its look (its sprite, subimage and colour, drawn over a cleared surface of
/// its surface's size): one copy of whole pixels in place of a clear and the sprite drawn through
/// the blending again, with the same pixels. The base image is drawn each frame inside the kept
/// drawing, so it is drawn again only when that drawing would come out otherwise. -1 where the
/// light draws its image itself (frame caching off, no pixels, a static light, a surface that
/// cannot be made).
double base_image(const GlrLight& light, double surface) {
  if (light.is_static || !eng::gfx_frame_caching() ||
      eng::gfx_backend() == eng::BackendKind::Null)
    return -1;
  const double width = eng::surface_get_width(surface);
  const double height = eng::surface_get_height(surface);
  auto& images = glr_state().base_images;
  auto it = std::find_if(images.begin(), images.end(), [&](const GlrState::BaseImage& b) {
    return b.sprite == light.sprite && b.subimage == light.subimage && b.colour == light.colour &&
           b.width == width && b.height == height;
  });
  if (it == images.end()) {
    it = images.insert(images.end(), GlrState::BaseImage{light.sprite, light.subimage,
                                                         light.colour, width, height});
  }
  it->used = true;
  if (!eng::surface_exists(it->surface)) it->surface = eng::surface_create_unlisted(width, height);
  if (!eng::surface_exists(it->surface)) return -1;
  // Drawn as the light's surface would be, with whatever the frame's state is: kept drawing
  // leaves it as it is while that drawing comes out the same.
  eng::surface_set_target(it->surface);
  eng::draw_clear_alpha(eng::c_black, 0);
  glr_draw_light_image(light);
  eng::surface_reset_target();
  return it->surface;
}

}  // namespace

void glr_free_base_images(bool only_unused) {
  auto& images = glr_state().base_images;
  std::erase_if(images, [only_unused](GlrState::BaseImage& b) {
    const bool free = !only_unused || !b.used;
    if (free) eng::surface_free(b.surface);
    b.used = false;
    return free;
  });
}

void glr_draw_soft_shadows(const obj_zovov_controller& self, const GlrLight& light) {
  if (eng::is_true(self.is_clear) || !eng::is_true(glr_state().GLR_SHADOWSPRITE_ENABLED)) return;
  eng::draw_surface_ext(self.l_shadowsprite_surf2, 0, 0, 1, 1, 0, -1, light.strength);
}

GlrStage glr_light_surface(obj_zovov_controller& self, const GlrLight& light) {
  using namespace glr_light;
  // Read before any later stage of the frame writes it.
  const bool holds_base_image = eng::is_true(field(light.id, kClear));
  const bool kept =
      eng::surface_exists(eng::ds_list_find_value(static_cast<eng::DsId>(light.id), kSurface));
  const double surface = glr_light_work_surface(light, kSurface);
  if (surface < 0) return GlrStage::StopFrame;
  const double base = base_image(light, surface);
  eng::surface_set_target(surface);
  // A surface made anew holds nothing, whatever the flag says of the one that was lost: left
  // without its image, a light that nothing shadows would stay dark for good.
  if ((!holds_base_image || !kept) && base >= 0) {
    // The whole surface replaced: last frame's shadowed image goes with it.
    eng::surface_copy(surface, 0, 0, base);
  } else if (!holds_base_image || !kept) {
    // Last frame's shadowed image goes first: drawn over it, the image's soft edge would add up
    // frame after frame and the light grow brighter.
    eng::draw_clear_alpha(eng::c_black, 0);
    if (light.is_static)
      eng::draw_surface_stretched(field(light.id, kStaticSurface), 0, 0, light.fp.width,
                                  light.fp.height);
    else
      glr_draw_light_image(light);
  }
  glr_draw_soft_shadows(self, light);
  return GlrStage::Next;
}

}  // namespace game
