// The enemy units' walking and path planning.
#include "enemies/enemy_movement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "construction/structure.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/combatant.h"
#include "player/player.h"

namespace game {

namespace enemy_movement_detail {
namespace {
constexpr double kCell = 32;       // pixels
constexpr double kBlockReach = 8;  // pixels round the unit
constexpr double kFarAway = 1600;  // pixels from the commander
constexpr double kMidway = 800;

eng::ObjectIndex object(const char* name) {
  return eng::objects().find(name);
}

/// A grid of the enemy planner's layout over the room.
eng::MpGridId room_grid() {
  return eng::mp_grid_create(0, 0, eng::floor(eng::room_width / kCell) + 1,
                             eng::floor(eng::room_height / kCell) + 1, kCell, kCell);
}

/// The cells of a room-wide grid of 32-pixel cells that the fixed scenery (rock and loot crates)
/// blocks with its boxes, and the regions of the free ones joined by straight steps. A diagonal
/// step may not cut a blocked corner, so a route of straight and diagonal steps exists exactly
/// when the two cells share a region. A box follows from its instance's position, sprite, mask,
/// scales and angle and from the sprites' entries, so every probe reads those again, works the
/// boxes out only when one of them differs from the last probe's, and the regions only when a
/// box or the room's size does.
class SceneryRegions {
 public:
  bool joined(double x1, double y1, double x2, double y2) {
    refresh();
    const int a = cell(x1, y1), b = cell(x2, y2);
    return a >= 0 && b >= 0 && m_region[a] >= 0 && m_region[a] == m_region[b];
  }

 private:
  struct Box {
    int l, t, r, b;
    bool operator==(const Box&) const = default;
  };
  /// What an instance's box is worked out from, beside the sprites' entries.
  struct Look {
    double x, y, xscale, yscale, angle, sprite, mask;
    bool operator==(const Look&) const = default;
    explicit Look(const eng::Instance& i)
        : x(i.x),
          y(i.y),
          xscale(i.image_xscale),
          yscale(i.image_yscale),
          angle(i.image_angle),
          sprite(i.sprite_index),
          mask(i.mask_index) {}
  };

  static int cell_of(double v) {
    const double c = std::floor(v / kCell);
    if (!(c > -1e9)) return -1;  // also NaN
    return c < 1e9 ? static_cast<int>(c) : 1 << 30;
  }
  /// The cell under a room point, -1 off the grid.
  int cell(double x, double y) const {
    const int c = cell_of(x), r = cell_of(y);
    return c >= 0 && r >= 0 && c < m_w && r < m_h ? r * m_w + c : -1;
  }

  void refresh() {
    const int w = static_cast<int>(eng::floor(eng::room_width / kCell)) + 1;
    const int h = static_cast<int>(eng::floor(eng::room_height / kCell)) + 1;
    m_scenery.clear();
    m_looks_read.clear();
    for (const char* blocker : {"obj_RockWall", "obj_LootCrate"})
      eng::with(object(blocker), [&](eng::Instance& i) {
        m_scenery.push_back(&i);
        m_looks_read.emplace_back(i);
      });
    const std::uint64_t sprites = eng::AssetRegistry::sprite_changes();
    if (m_labelled && w == m_w && h == m_h && sprites == m_sprites && m_looks_read == m_looks)
      return;
    m_looks.swap(m_looks_read);
    m_sprites = sprites;
    m_read.clear();
    for (const eng::Instance* i : m_scenery)
      m_read.push_back({static_cast<int>(i->bbox_left()), static_cast<int>(i->bbox_top()),
                        static_cast<int>(i->bbox_right()), static_cast<int>(i->bbox_bottom())});
    if (m_labelled && w == m_w && h == m_h && m_read == m_boxes) return;
    m_w = w;
    m_h = h;
    m_boxes.swap(m_read);
    m_labelled = true;
    label();
  }

  void label() {
    // Blocked cells are -1 in the regions, free ones -2 until a region reaches them.
    m_region.assign(static_cast<std::size_t>(m_w) * m_h, -2);
    for (const Box& b : m_boxes) {
      const int c0 = std::max(0, cell_of(b.l)), c1 = std::min(m_w - 1, cell_of(b.r));
      const int r0 = std::max(0, cell_of(b.t)), r1 = std::min(m_h - 1, cell_of(b.b));
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) m_region[r * m_w + c] = -1;
    }
    std::vector<int> stack;
    int label = 0;
    for (int start = 0; start < static_cast<int>(m_region.size()); ++start, ++label) {
      if (m_region[start] != -2) continue;
      m_region[start] = label;
      stack.push_back(start);
      while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        const int cx = c % m_w, cy = c / m_w;
        auto visit = [&](int nx, int ny) {
          if (nx < 0 || ny < 0 || nx >= m_w || ny >= m_h) return;
          const int n = ny * m_w + nx;
          if (m_region[n] != -2) return;
          m_region[n] = label;
          stack.push_back(n);
        };
        visit(cx + 1, cy);
        visit(cx - 1, cy);
        visit(cx, cy + 1);
        visit(cx, cy - 1);
      }
    }
  }

  int m_w = 0, m_h = 0;
  bool m_labelled = false;
  std::vector<Box> m_boxes, m_read;  ///< the boxes the regions were worked out from; this probe's
  std::vector<Look> m_looks, m_looks_read;      ///< what the last boxes came from; this probe's
  std::uint64_t m_sprites = 0;                  ///< the sprites' entries the last boxes came from
  std::vector<const eng::Instance*> m_scenery;  ///< this probe's rocks and crates
  std::vector<int> m_region;                    ///< per cell: its region, -1 blocked
};

SceneryRegions& scenery_regions() {
  static SceneryRegions regions;
  return regions;
}

/// Per cell of the room, whether the box of a structure or of the commander comes near it: a
/// unit standing in a cell that none comes near is clear of both contact queries, which find
/// only what their box meets. Gathered again for each run of one object's units that a step
/// takes in creation order (a pass of one event), as no unit's own walk makes, moves or
/// reshapes a structure or the commander; any other call order, and a new set of objects (a
/// new world), gathers again.
class ContactCells {
 public:
  bool clear(const eng::Instance& self) {
    const std::uint64_t step = eng::step_count(), objects = eng::objects().generation();
    if (step != m_step || objects != m_objects || self.object_index != m_object ||
        self.id <= m_last)
      gather();
    m_step = step;
    m_objects = objects;
    m_object = self.object_index;
    m_last = self.id;
    if (!m_usable) return false;
    const double cx = cell_of(self.x), cy = cell_of(self.y);
    if (!(cx >= 0 && cx < m_cols && cy >= 0 && cy < m_rows)) return false;
    const std::size_t i = static_cast<std::size_t>(cy) * m_cols + static_cast<std::size_t>(cx);
    return ((m_near[i / 64] >> (i % 64)) & 1) == 0;
  }

 private:
  // Small cells keep the units that crowd a wall a few ranks deep, beyond its reach, off the
  // precise queries; a room too large for that many takes cells twice as wide, and so on.
  static constexpr double kFinestSide = 16;  // pixels
  // Beyond the queries' reach, with pixels to spare for the rounding of their edges.
  static constexpr double kMargin = kBlockReach + 4;
  static constexpr double kMostCells = 1 << 20;

  /// The cell's column or row, as a whole number. The side is a power of two, so its inverse is
  /// exact and the product is the quotient, without a division for each unit.
  double cell_of(double v) const { return std::floor(v * m_per_side); }

  void gather() {
    constexpr double kCoarsestSide = 64;
    m_side = kFinestSide;
    while (m_side < kCoarsestSide &&
           std::ceil(eng::room_width / m_side) * std::ceil(eng::room_height / m_side) > kMostCells)
      m_side *= 2;
    m_per_side = 1 / m_side;
    const double cols = std::ceil(eng::room_width / m_side),
                 rows = std::ceil(eng::room_height / m_side);
    m_usable = cols >= 1 && rows >= 1 && cols * rows <= kMostCells;
    if (!m_usable) return;
    m_cols = static_cast<std::size_t>(cols);
    m_rows = static_cast<std::size_t>(rows);
    m_near.assign((m_cols * m_rows + 63) / 64, 0);
    for (eng::ObjectIndex obj :
         {eng::object_index_of<obj_Structure>(), eng::object_index_of<obj_Player>()})
      for (const eng::Instance* i : eng::collect(obj)) mark(*i);
  }

  void mark(const eng::Instance& i) {
    const double l = cell_of(i.bbox_left() - kMargin);
    const double r = cell_of(i.bbox_right() + kMargin);
    const double t = cell_of(i.bbox_top() - kMargin);
    const double b = cell_of(i.bbox_bottom() + kMargin);
    if (!(l <= r && t <= b)) {
      m_usable = false;  // a box that is not a number: every unit asks
      return;
    }
    const double last_col = static_cast<double>(m_cols) - 1,
                 last_row = static_cast<double>(m_rows) - 1;
    if (r < 0 || b < 0 || l > last_col || t > last_row) return;  // only units outside ask near it
    const auto c0 = static_cast<std::size_t>(std::max(l, 0.0));
    const auto c1 = static_cast<std::size_t>(std::min(r, last_col));
    const auto r0 = static_cast<std::size_t>(std::max(t, 0.0));
    const auto r1 = static_cast<std::size_t>(std::min(b, last_row));
    for (std::size_t row = r0; row <= r1; ++row)
      for (std::size_t i = row * m_cols + c0; i <= row * m_cols + c1; ++i)
        m_near[i / 64] |= std::uint64_t{1} << (i % 64);
  }

  std::uint64_t m_step = ~std::uint64_t{0}, m_objects = 0;
  eng::ObjectIndex m_object = -1;
  eng::InstanceId m_last = 0;
  bool m_usable = false;
  double m_side = kFinestSide;  ///< pixels, the cells' side for the room of the last gathering
  double m_per_side = 1 / kFinestSide;
  std::size_t m_cols = 0, m_rows = 0;
  /// A bit per cell, so the crowd's look-ups stay within a few cached lines.
  std::vector<std::uint64_t> m_near;
};

ContactCells& contact_cells() {
  static ContactCells cells;
  return cells;
}
}  // namespace

bool may_walk(const eng::Instance& self, double immobilized, double isStationary,
              double stationaryRadius) {
  // Any one reason keeps it still and none of the tests changes anything, so the two field tests
  // go first and spare a rooted or posted unit its two precise collision queries.
  if (eng::int64(immobilized) > 0) return false;
  if (eng::int64(isStationary) > 0 && eng::real_eq(stationaryRadius, 0)) return false;
  if (contact_cells().clear(self)) return true;
  if (eng::collision_circle(self.x, self.y, kBlockReach, eng::object_index_of<obj_Structure>(),
                            true, false) != eng::noone)
    return false;
  return eng::collision_circle(self.x, self.y, kBlockReach, eng::object_index_of<obj_Player>(),
                               true, false) == eng::noone;
}

double battalion_speed_bonus(eng::InstanceId battalion) {
  const auto* b = eng::as<BattalionFields>(battalion);
  return b ? b->moveSpeedBonus : 0;
}

void find_path(eng::Instance& self, eng::MpGridId grid, double considerWalls,
               eng::InstanceId target, double speed, eng::AssetIndex& path) {
  eng::mp_grid_clear_all(grid);
  for (const char* blocker : {"obj_RockWall", "obj_WallEnemy", "obj_LootCrate", "obj_DeepWater"})
    eng::mp_grid_add_instances(grid, object(blocker), false);
  if (eng::real_eq(considerWalls, 0)) eng::mp_grid_add_instances(grid, object("obj_Wall"), false);
  const eng::Instance* goal = eng::find_target(target);
  if (!goal) return;
  const eng::AssetIndex fresh = eng::path_add();
  if (!eng::mp_grid_path(grid, fresh, self.x, self.y, goal->x, goal->y, true)) {
    eng::path_delete(fresh);
    return;
  }
  self.path_start(fresh, speed, 0, false);
  if (eng::path_exists(path)) eng::path_delete(path);
  path = fresh;
}

bool target_reachable(const eng::Instance& self, eng::InstanceId target) {
  const eng::Instance* goal = eng::find_target(target);
  if (!goal) return false;
  // The probe's grid and scratch path are still made and thrown away, so the grids and paths
  // made after them keep their numbers; the answer comes from the scenery's regions. A room too
  // large for a grid has no route.
  const eng::MpGridId grid = room_grid();
  if (grid < 0) return false;
  eng::mp_grid_destroy(grid);
  eng::path_delete(eng::path_add());
  return scenery_regions().joined(self.x, self.y, goal->x, goal->y);
}

double replan_delay(const eng::Instance& self) {
  const double d = self.distance_to_object(eng::object_index_of<obj_Player>());
  if (d > kFarAway) return eng::room_speed * 3;
  if (d > kMidway) return eng::room_speed;
  return eng::room_speed / 2.0;
}

}  // namespace enemy_movement_detail
}  // namespace game
