// The chunk scripts: redraws of single chunks after registrations, and the view test of a chunk.
#include "render/chunk_rendering.h"

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "render/shadow_layers.h"

namespace game {
namespace {

constexpr double kForestStep = 32;   // pixels between the grid points a forest chunk tests
constexpr double kSpruceShift = 32;  // pixels up and left of its grid point a spruce is drawn

/// Chunk (ci, cj) of `layer` loses its surface; once the layer's start-up is over it is rebuilt
/// at once with `copies`, otherwise the layer's next draw builds it.
void redraw_shadow(ChunkLayer& layer, double ci, double cj, const ShadowCopies& copies) {
  layer.drop_surface(ci, cj);
  if (eng::is_true(layer.hasGenerated)) {
    layer.i = ci;
    layer.j = cj;
    layer.rebuild_shadow(copies);
  } else {
    eng::draw_set_blend_mode(eng::bm_normal);
  }
}

/// Adds every active Layer to `layers`, oldest first, as eng::each would find them.
template <class Layer>
void find_layers(std::vector<ChunkLayer*>& layers) {
  const eng::ObjectIndex kind = eng::object_index_of<Layer>();
  if (kind < 0) return;
  for (int n = 0;; ++n) {
    const eng::InstanceId id = eng::instance_find(kind, n);
    if (id == eng::noone) return;
    if (Layer* layer = eng::as<Layer>(id)) layers.push_back(layer);
  }
}

}  // namespace

ChunkRedraws::ChunkRedraws() {
  find_layers<obj_ShadowLayer>(m_layers);
  find_layers<obj_ShadowLayerTop>(m_layers);
  find_layers<obj_MountainLayer>(m_layers);
}

void ChunkRedraws::generate(double ci, double cj) const {
  eng::Instance* caller = eng::self_instance();
  for (ChunkLayer* layer : m_layers) {
    const eng::ContextGuard as_layer(layer, caller);
    redraw_shadow(*layer, ci, cj, layer->shadow_copies());
  }
}

void scr_generate_chunk(double ci, double cj) {
  ChunkRedraws().generate(ci, cj);
}

void scr_generate_chunk_forest(double ci, double cj) {
  eng::each<obj_ForestLayer>([&](obj_ForestLayer& layer) {
    layer.drop_surface(ci, cj);
    eng::draw_set_blend_mode(eng::bm_normal);
    if (!eng::is_true(layer.hasGenerated)) return;
    layer.i = ci;
    layer.j = cj;
    if (!layer.begin_chunk_surface()) return;
    const eng::ObjectIndex thick = eng::objects().find("obj_TreeThick");
    const eng::AssetIndex spruce = eng::asset_get_index("spr_TreeGrassland008");
    const double s = layer.chunkSize;
    for (double xx = 0; thick >= 0 && xx < s; xx += kForestStep) {
      for (double yy = 0; yy < s; yy += kForestStep) {
        if (eng::collision_point(ci * s + xx, cj * s + yy, thick, false, false) == eng::noone)
          continue;
        const double x = xx - kSpruceShift, y = yy - kSpruceShift;
        eng::draw_sprite_ext(spruce, 0, x, y, 1, 1, 0, eng::c_white, 1);
        const double left = x - eng::sprite_get_xoffset(spruce);
        const double top = y - eng::sprite_get_yoffset(spruce);
        layer.mark_drawn(left, top, left + eng::sprite_get_width(spruce),
                         top + eng::sprite_get_height(spruce));
      }
    }
    eng::draw_set_blend_mode(eng::bm_normal);
    eng::surface_reset_target();
  });
}

bool scr_chunk_should_render(const ChunkLayer& self, double ci, double cj) {
  const double s = self.chunkSize;
  const double x0 = ci * s, y0 = cj * s;
  const double vx = eng::view_xview[0], vy = eng::view_yview[0];
  return eng::real_le(x0, vx + eng::view_wview[0] + s) && eng::real_ge(x0, vx - s) &&
         eng::real_le(y0, vy + eng::view_hview[0] + s) && eng::real_ge(y0, vy - s);
}

void scr_generate_chunk_at(double px, double py) {
  // Both layers cut the room into chunks of the same size, so each finds the same chunk.
  eng::each<obj_ShadowLayer>([&](obj_ShadowLayer& layer) {
    redraw_shadow(layer, eng::floor(px / layer.chunkSize), eng::floor(py / layer.chunkSize),
                  layer.shadow_copies());
  });
  eng::each<obj_ShadowLayerTop>([&](obj_ShadowLayerTop& layer) {
    ShadowCopies copies = layer.shadow_copies();
    copies.onlyOverTheWorld = true;
    copies.reach = 0.5;
    redraw_shadow(layer, eng::floor(px / layer.chunkSize), eng::floor(py / layer.chunkSize),
                  copies);
  });
}

}  // namespace game
