// The chunk layers: their grids, their draw from the cached chunks and the shadow rebuild.
#include "render/shadow_layers.h"

#include <cstddef>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "render/chunk_rendering.h"
#include "render/shadow_caster.h"

namespace game {
namespace {

constexpr double kCell = 32;         // pixels
constexpr double kStartUpSteps = 5;  // steps in which chunk changes only drop surfaces
constexpr double kMaxCopies = 29;    // shadow copies of one caster, one pixel apart
constexpr double kStartLighting = 0.4;

/// Where `v` falls in a grid axis of `count` cells, or -1 outside it (a fraction is cut off, as an
/// array index is).
std::ptrdiff_t cell_index(double v, std::size_t count) {
  if (!(v >= 0) || v >= static_cast<double>(count)) return -1;
  return static_cast<std::ptrdiff_t>(v);
}

/// Draws one listed caster's copies into the chunk surface being built, whose top-left corner
/// lies at (left, top) in the room.
void draw_caster_copies(eng::InstanceId id, const ShadowCopies& copies, double left, double top) {
  const eng::Instance* inst = eng::find_active(id);
  const ShadowCaster* caster = eng::as<ShadowCaster>(id);
  if (!inst || !caster) return;  // gone since it registered: it draws nothing
  if (!eng::is_true(caster->hasShadow)) return;
  if (copies.onlyOverTheWorld && !eng::real_le(inst->depth, 0)) return;
  double sprite = inst->sprite_index;
  if (copies.useSpriteOverride && !eng::real_eq(caster->shadowSpriteOverride, eng::noone))
    sprite = caster->shadowSpriteOverride;
  for (double k = 1; k <= kMaxCopies && eng::real_ge(caster->shadSize * copies.reach, k); ++k) {
    eng::draw_sprite_ext(sprite, inst->image_index, inst->x - k - left, inst->y + k - top, 1, 1, 0,
                         eng::c_black, copies.alpha);
  }
}

}  // namespace

void ChunkLayer::create() {
  alarm[1] = kStartUpSteps;
  hasGenerated = 0;
  chunkSize = chunkMod * kCell;
  wchunks = eng::ceil(eng::room_width / chunkSize);
  hchunks = eng::ceil(eng::room_height / chunkSize);
  chunkGrid.assign(static_cast<std::size_t>(wchunks) + 1, {});
  surfGrid.assign(static_cast<std::size_t>(wchunks) + 1, {});
  for (i = 0; i <= wchunks; ++i) {
    for (j = 0; j <= hchunks; ++j) {
      chunkGrid[static_cast<std::size_t>(i)].push_back(eng::ds_list_create());
      surfGrid[static_cast<std::size_t>(i)].push_back(-1);
    }
  }
}

void ChunkLayer::finish_start_up() {
  hasGenerated = 1;
}

void ChunkLayer::draw() {
  // The spare column and row are never drawn.
  for (i = 0; i < wchunks; ++i) {
    for (j = 0; j < hchunks; ++j) {
      const double surf = surface(i, j);
      if (!eng::surface_exists(surf)) {
        // Shown from the next frame on.
        build_missing_chunk();
      } else if (!draws_only_near_the_view() || scr_chunk_should_render(*this, i, j)) {
        eng::draw_surface(surf, i * chunkSize, j * chunkSize);
      }
    }
  }
}

void ChunkLayer::room_end() {
  free_chunks();
}

void ChunkLayer::cleanup() {
  free_chunks();
}

void ChunkLayer::free_chunks() {
  for (i = 0; i < static_cast<double>(chunkGrid.size()); ++i) {
    for (j = 0; j < static_cast<double>(chunkGrid[static_cast<std::size_t>(i)].size()); ++j) {
      eng::ds_list_destroy(chunk(i, j));
      drop_surface(i, j);
    }
  }
  chunkGrid.clear();
  surfGrid.clear();
}

bool ChunkLayer::has_chunk(double ci, double cj) const {
  const std::ptrdiff_t c = cell_index(ci, chunkGrid.size());
  return c >= 0 && cell_index(cj, chunkGrid[static_cast<std::size_t>(c)].size()) >= 0;
}

eng::DsId ChunkLayer::chunk(double ci, double cj) const {
  if (!has_chunk(ci, cj)) return -1;
  return chunkGrid[static_cast<std::size_t>(ci)][static_cast<std::size_t>(cj)];
}

double ChunkLayer::surface(double ci, double cj) const {
  if (!has_chunk(ci, cj)) return -1;
  return surfGrid[static_cast<std::size_t>(ci)][static_cast<std::size_t>(cj)];
}

void ChunkLayer::drop_surface(double ci, double cj) {
  const double surf = surface(ci, cj);
  if (eng::surface_exists(surf)) eng::surface_free(surf);
}

bool ChunkLayer::begin_chunk_surface() {
  if (!has_chunk(i, j)) return false;
  const double surf = eng::surface_create(chunkSize, chunkSize);
  surfGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = surf;
  // Without a surface the chunk's drawing would land on whatever is drawn into now.
  if (!eng::surface_set_target(surf)) return false;
  eng::draw_clear_alpha(eng::c_black, 0);
  return true;
}

void ChunkLayer::rebuild_shadow(const ShadowCopies& copies) {
  if (!begin_chunk_surface()) return;
  // The surface stays black and gathers coverage where the copies overlap.
  eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_inv_src_alpha);
  const eng::DsId list = chunk(i, j);
  for (int n = 0; n < eng::ds_list_size(list); ++n) {
    const eng::Value entry = eng::ds_list_find_value(list, n);
    if (entry.is_real())
      draw_caster_copies(static_cast<eng::InstanceId>(entry.real()), copies, i * chunkSize,
                         j * chunkSize);
  }
  eng::draw_set_blend_mode(eng::bm_normal);
  eng::surface_reset_target();
}

void obj_ShadowLayer::create() {
  ChunkLayer::create();
  lighting = kStartLighting;
}

void obj_ShadowLayer::draw_gui() {
  if (eng::real_ge(lighting, 1)) lighting -= 1;
}

void obj_ForestLayer::build_missing_chunk() {
  scr_generate_chunk_forest(i, j);
}

}  // namespace game
