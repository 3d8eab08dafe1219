// Lake generator and terrain scatter.
#include "render/lake_generator.h"

#include <array>
#include <cstdint>

#include "engine/assets.h"
#include "engine/ids.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/instance_helpers.h"
#include "game/layer_depths.h"

namespace game {

namespace {
constexpr double kCell = 32;       // pixels; a floor tile
constexpr double kWaterLeft = 32;  // the tileset's water piece, top 0
constexpr double kRimLeft = 64;    // the tileset's dirt piece, top 0
constexpr double kBlock = 96;      // pixels
constexpr double kBlocksPerSquare = 22;
constexpr double kSquare = kBlock * kBlocksPerSquare;  // pixels
constexpr double kTreeSpacing = 64;                    // pixels
constexpr double kTreeOdds = 5;      // a tree on one point in kTreeOdds x the square's divisor
constexpr double kFishSpacing = 32;  // pixels
constexpr double kFishOdds = 10;     // a fish on one cell in ten
constexpr double kPondMin = 10, kPondRange = 35;  // cells

/// A square's kind: how many lakes it gets and the divisor of its tree chance, each a base plus
/// a draw of its range, the lakes drawn first.
struct SquareKind {
  double lakes_base, lakes_range, divisor_base, divisor_range;
};
constexpr std::array<SquareKind, 3> kSquareKinds{{{2, 2, 4, 2}, {2, 3, 2, 3}, {4, 2, 2, 4}}};

bool has_tile(double x, double y) {
  return eng::tile_layer_find(kFloorLayerDepth, x, y) != -1;
}

void lay(double left, double x, double y) {
  eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), left, 0, kCell, kCell, x, y,
                kFloorLayerDepth);
}

/// The cells of one lake, addressed from its cell (0, 0).
struct LakeCells {
  double x, y;
  double px(double j) const { return x + kCell * j; }
  double py(double i) const { return y + kCell * i; }
  bool has(double j, double i) const { return has_tile(px(j), py(i)); }
  void water(double j, double i) const { lay(kWaterLeft, px(j), py(i)); }
  void rim(double j, double i) const { lay(kRimLeft, px(j), py(i)); }
};

void work_square(PondFields& self, double left, double top) {
  const SquareKind& kind = kSquareKinds[eng::int64(rounded_random(2))];
  const double lakes = rounded_random(kind.lakes_range) + kind.lakes_base;
  const double divisor = rounded_random(kind.divisor_range) + kind.divisor_base;
  for (double n = 0; n < lakes; ++n) {
    const double x = left + kBlock * rounded_random(kBlocksPerSquare);
    const double y = top + kBlock * rounded_random(kBlocksPerSquare);
    generate_lake(self, x, y);
  }
  const eng::ObjectIndex tree = eng::objects().find("obj_TreeParent");
  for (double k = 0; k < kSquare; k += kTreeSpacing) {
    for (double l = 0; l < kSquare; l += kTreeSpacing) {
      if (eng::real_eq(rounded_random(kTreeOdds * divisor), 1))
        eng::instance_create(left + l, top + k, tree);
    }
  }
}
}  // namespace

double terraform(PondFields& self) {
  for (double i = 0; eng::real_lt(i, eng::room_width); i += kSquare) {
    for (double j = 0; eng::real_lt(j, eng::room_height); j += kSquare) work_square(self, i, j);
  }
  const eng::ObjectIndex fish = eng::objects().find("obj_Fish");
  for (double y = 0; eng::real_lt(y, eng::room_height); y += kFishSpacing) {
    for (double x = 0; eng::real_lt(x, eng::room_width); x += kFishSpacing) {
      if (eng::real_eq(rounded_random(kFishOdds), 1)) eng::instance_create(x, y, fish);
    }
  }
  return 0;
}

double generate_lake(PondFields& self, double x, double y) {
  self.pondWidth = rounded_random(kPondRange) + kPondMin;
  self.pondHeight = rounded_random(kPondRange) + kPondMin;
  const double width = self.pondWidth, height = self.pondHeight;
  const LakeCells lake{x, y};

  // One run of water in row 0, its end drawn afresh at every test.
  for (double j = rounded_random(3); eng::real_le(j, rounded_random(width - 3)); ++j) {
    lake.water(j, 0);
  }
  for (double i = 1; i < height; ++i) {
    for (double j = 0; j <= width; ++j) grow_lake_cell(lake.px(j), lake.py(i));
  }
  // Gaps of one cell in a row.
  for (double i = 1; i < height; ++i) {
    for (double j = 0; j <= width; ++j) {
      if (lake.has(j - 1, i) && lake.has(j + 1, i) && !lake.has(j, i)) lake.water(j, i);
    }
  }
  for (double j = 0; j <= width; ++j) {
    if (lake.has(j, 0)) lake.rim(j, -1);
  }
  // Each rim tile laid counts for the cells after it, so the rim runs on right and down.
  for (double i = 0; i <= height; ++i) {
    for (double j = -1; j <= width + 1; ++j) {
      if (lake.has(j + 1, i) && !lake.has(j, i)) lake.rim(j, i);
      if (lake.has(j - 1, i) && !lake.has(j, i)) lake.rim(j, i);
      if (lake.has(j, i - 1) && !lake.has(j, i)) lake.rim(j, i);
    }
  }
  return 0;
}

int grow_lake_cell(double x, double y) {
  const bool ul = eng::is_true(check_upper_tiles(x, y, 0));
  const bool u = eng::is_true(check_upper_tiles(x, y, 1));
  const bool ur = eng::is_true(check_upper_tiles(x, y, 2));
  int laid = 0;
  const auto water_on_heads = [&] {
    if (eng::is_true(half_chance())) {
      lay(kWaterLeft, x, y);
      ++laid;
    }
  };
  if (u && !ur) water_on_heads();
  if (!u && ul) water_on_heads();
  if (ul && u && ur) {
    lay(kWaterLeft, x, y);
    ++laid;
  }
  if (!ul && u && ur) {  // two coins: none, one or two tiles
    water_on_heads();
    water_on_heads();
  }
  return laid;
}

double check_upper_tiles(double x, double y, double direction) {
  struct Neighbour {
    double dx, dy;
  };
  constexpr std::array<Neighbour, 6> kNeighbours{
      {{-kCell, -kCell}, {0, -kCell}, {kCell, -kCell}, {-kCell, 0}, {0, 0}, {kCell, 0}}};
  const std::int64_t d = eng::int64(direction);
  if (d < 0 || d >= static_cast<std::int64_t>(kNeighbours.size())) return 0;
  return has_tile(x + kNeighbours[d].dx, y + kNeighbours[d].dy) ? 1 : 0;
}

}  // namespace game
