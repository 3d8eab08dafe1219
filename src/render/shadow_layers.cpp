// The chunk layers: their grids, their draw from the cached chunks and the shadow rebuild.
#include "render/shadow_layers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "game/save_load_flags.h"
#include "render/chunk_registration.h"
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

/// Draws one listed caster's copies into chunk (i, j)'s surface being built.
void draw_caster_copies(ChunkLayer& layer, eng::InstanceId id, const ShadowCopies& copies) {
  const eng::Instance* inst = eng::find_active(id);
  const ShadowCaster* caster = eng::as<ShadowCaster>(id);
  if (!inst || !caster) return;  // gone since it registered: it draws nothing
  if (!eng::is_true(caster->hasShadow)) return;
  if (copies.onlyOverTheWorld && !eng::real_le(inst->depth, 0)) return;
  double sprite = inst->sprite_index;
  if (copies.useSpriteOverride && !eng::real_eq(caster->shadowSpriteOverride, eng::noone))
    sprite = caster->shadowSpriteOverride;
  const double left = layer.i * layer.chunkSize, top = layer.j * layer.chunkSize;
  double k = 1;
  for (; k <= kMaxCopies && eng::real_ge(caster->shadSize * copies.reach, k); ++k) {
    eng::draw_sprite_ext(sprite, inst->image_index, inst->x - k - left, inst->y + k - top, 1, 1, 0,
                         eng::c_black, copies.alpha);
  }
  // Copy 1 lies furthest right and up, the last one (k - 1) furthest left and down.
  if (k > 1) {
    const double x0 = inst->x - eng::sprite_get_xoffset(sprite) - left;
    const double y0 = inst->y - eng::sprite_get_yoffset(sprite) - top;
    layer.mark_drawn(x0 - (k - 1), y0 + 1, x0 - 1 + eng::sprite_get_width(sprite),
                     y0 + (k - 1) + eng::sprite_get_height(sprite));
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
  m_drawn.assign(chunk_slot(wchunks, hchunks) + 1, {});
  m_built_now.assign(m_drawn.size(), false);
  m_owed.assign(m_drawn.size(), false);
  m_picture = std::make_unique<eng::ViewCache>(kCell);
}

std::size_t ChunkLayer::chunk_slot(double ci, double cj) const {
  return static_cast<std::size_t>(ci) * (static_cast<std::size_t>(hchunks) + 1) +
         static_cast<std::size_t>(cj);
}

void ChunkLayer::mark_drawn(double x0, double y0, double x1, double y1) {
  if (!has_chunk(i, j)) return;
  std::vector<bool>& drawn = m_drawn[chunk_slot(i, j)];
  const int n = static_cast<int>(chunkMod);
  const auto first = [](double v) { return std::max(0, static_cast<int>(std::floor(v / kCell))); };
  const auto last = [n](double v) {
    return std::min(n - 1, static_cast<int>(std::ceil(v / kCell)) - 1);
  };
  for (int r = first(y0); r <= last(y1); ++r)
    for (int c = first(x0); c <= last(x1); ++c) drawn[static_cast<std::size_t>(r * n + c)] = true;
}

void ChunkLayer::finish_start_up() {
  hasGenerated = 1;
}

void ChunkLayer::draw() {
  const bool from_picture = m_picture && m_picture->begin();
  const bool loading = load_running();
  // The spare column and row are never drawn.
  for (i = 0; i < wchunks; ++i) {
    for (j = 0; j < hchunks; ++j) {
      double surf = surface(i, j);
      const std::size_t slot = chunk_slot(i, j);
      if (!eng::surface_exists(surf)) {
        if (m_owed[slot]) {
          // Unchanged since the last frame, which would have built it to show from now on.
          m_owed[slot] = false;
          build_missing_chunk();
          surf = surface(i, j);
        } else if (loading) {
          // A load changes most chunks again in its next steps before any frame could show
          // them: the chunk is built by the first frame that shows it, if nothing changes it
          // before then.
          m_owed[slot] = true;
          continue;
        } else {
          // Shown from the next frame on.
          build_missing_chunk();
          m_built_now[slot] = true;
          continue;
        }
      }
      if (!from_picture && eng::surface_exists(surf) &&
          (!draws_only_near_the_view() || scr_chunk_should_render(*this, i, j)))
        eng::draw_surface(surf, i * chunkSize, j * chunkSize);
    }
  }
  if (from_picture) draw_picture();
  std::fill(m_built_now.begin(), m_built_now.end(), false);
}

void ChunkLayer::draw_picture() {
  // Every chunk the picture brings in is drawn into it as the frame would draw it; chunks are
  // square and side by side, so each pixel is drawn once.
  m_picture->refresh([this](const eng::ViewCache::Area& a) {
    const auto first = [this](double v) { return std::max(0.0, eng::floor(v / chunkSize)); };
    for (double ci = first(a.left); ci < wchunks && ci * chunkSize < a.right; ++ci) {
      for (double cj = first(a.top); cj < hchunks && cj * chunkSize < a.bottom; ++cj) {
        const double surf = surface(ci, cj);
        if (eng::surface_exists(surf))
          eng::draw_surface_ext(surf, ci * chunkSize, cj * chunkSize, 1, 1, 0, eng::c_white, 1);
      }
    }
  });
  const auto n = static_cast<std::int64_t>(chunkMod);
  m_picture->draw(
      [this, n](std::int64_t column, std::int64_t row) {
        if (column < 0 || row < 0) return false;
        const double ci = static_cast<double>(column / n), cj = static_cast<double>(row / n);
        if (!(ci < wchunks && cj < hchunks)) return false;
        const std::size_t slot = chunk_slot(ci, cj);
        if (m_built_now[slot] || !eng::surface_exists(surface(ci, cj))) return false;
        if (draws_only_near_the_view() && !scr_chunk_should_render(*this, ci, cj)) return false;
        const std::vector<bool>& drawn = m_drawn[slot];
        const std::size_t cell = static_cast<std::size_t>((row % n) * n + column % n);
        return cell < drawn.size() && drawn[cell];
      },
      eng::c_white, eng::draw_get_alpha());
}

void ChunkLayer::room_end() {
  free_chunks();
}

void ChunkLayer::cleanup() {
  free_chunks();
}

void ChunkLayer::free_chunks() {
  m_picture.reset();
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
  // A changed chunk is owed to no frame yet: the next draw builds it to show from the frame after.
  if (has_chunk(ci, cj) && chunk_slot(ci, cj) < m_owed.size()) m_owed[chunk_slot(ci, cj)] = false;
}

bool ChunkLayer::begin_chunk_surface() {
  if (!has_chunk(i, j)) return false;
  const double surf = eng::surface_create(chunkSize, chunkSize);
  surfGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = surf;
  m_drawn[chunk_slot(i, j)].assign(static_cast<std::size_t>(chunkMod * chunkMod), false);
  if (m_picture)
    m_picture->invalidate(i * chunkSize, j * chunkSize, (i + 1) * chunkSize, (j + 1) * chunkSize);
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
  scr_settle_chunk_list(list);
  for (int n = 0; n < eng::ds_list_size(list); ++n) {
    const eng::Value entry = eng::ds_list_find_value(list, n);
    if (entry.is_real())
      draw_caster_copies(*this, static_cast<eng::InstanceId>(entry.real()), copies);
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
