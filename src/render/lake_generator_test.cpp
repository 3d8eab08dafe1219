// The lake generator: a lake from a fixed seed against its picture, the growth rules on rows made
// by hand, a lake that never starts, a lake laid over covered ground, the neighbour test, and the
// scatter of lakes, trees and fish over a room.
#include "render/lake_generator.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/game_test_support.h"
#include "game/layer_depths.h"

namespace game::test {
namespace {

constexpr double kLakeX = 320, kLakeY = 320;  // cell (0, 0) of the lakes laid here
constexpr double kWater = 32, kRim = 64;      // where the tiles' pieces lie in their tileset

class LakeGeneratorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 2048, 2048);
  }
  static eng::AssetIndex tileset() { return eng::asset_get_index("bgd_EnvironmentTiles"); }
  /// A ground tile such as a room lays: grass, or `left` of the same tileset.
  static void ground(double x, double y, double left = 0) {
    eng::tile_add(tileset(), left, 0, 32, 32, x, y, kFloorLayerDepth);
  }
  /// The floor from column c0 to c1 and row r0 to r1 of a lake at (kLakeX, kLakeY), one line a
  /// row: '.' empty, '~' water, '#' rim, as the top tile of each cell shows it.
  static std::string picture(int c0, int r0, int c1, int r1) {
    std::string out;
    for (int i = r0; i <= r1; ++i) {
      for (int j = c0; j <= c1; ++j) {
        const eng::TileId t =
            eng::tile_layer_find(kFloorLayerDepth, kLakeX + 32 * j, kLakeY + 32 * i);
        out += t == -1                           ? '.'
               : eng::tile_get_left(t) == kRim   ? '#'
               : eng::tile_get_left(t) == kWater ? '~'
                                                 : '?';
      }
      out += '\n';
    }
    return out;
  }
  /// How many tiles of the piece at `left` each cell (column, row) of the lake holds.
  static std::map<std::pair<int, int>, int> count_of(double left) {
    std::map<std::pair<int, int>, int> cells;
    for (eng::TileId t : eng::tile_get_ids_at_depth(kFloorLayerDepth)) {
      if (eng::tile_get_left(t) != left) continue;
      ++cells[{static_cast<int>((eng::tile_get_x(t) - kLakeX) / 32),
               static_cast<int>((eng::tile_get_y(t) - kLakeY) / 32)}];
    }
    return cells;
  }
  /// How many draws `call` makes: the sequence it leaves is matched against a fresh one.
  template <class F>
  static int draws_made(F&& call) {
    eng::random_set_seed(77);
    call();
    const double next = eng::random(1);
    for (int n = 0; n < 8; ++n) {
      eng::random_set_seed(77);
      for (int k = 0; k < n; ++k) eng::random(1);
      if (eng::random(1) == next) return n;
    }
    return -1;
  }
};

TEST_F(LakeGeneratorTest, ALakeFromAFixedSeedGrowsDownFromItsFirstRowInsideItsRim) {
  eng::random_set_seed(333);
  PondFields pond;
  EXPECT_EQ(generate_lake(pond, kLakeX, kLakeY), 0);
  EXPECT_EQ(pond.pondWidth, 10);
  EXPECT_EQ(pond.pondHeight, 11);
  // Columns -2 to 12, rows -2 to 12: the rim runs right to column 11 and down to row 11.
  EXPECT_EQ(picture(-2, -2, 12, 12),
            "...............\n"
            "....##.........\n"
            "...#~~########.\n"
            "...#~~~#######.\n"
            "...##~~~######.\n"
            "...###~#######.\n"
            "...###~~######.\n"
            "...###~#######.\n"
            "...###########.\n"
            "...###########.\n"
            "...###########.\n"
            "...###########.\n"
            "...###########.\n"
            "...###########.\n"
            "...............\n");
  for (const auto& [cell, n] : count_of(kRim)) EXPECT_EQ(n, 1) << cell.first << "," << cell.second;
}

TEST_F(LakeGeneratorTest, TheFirstRowRunsOnUntilADrawFallsBelowItsColumn) {
  for (int seed = 0; seed < 40; ++seed) {
    // The draws as the lake makes them: its size, the run's start, then one end per test.
    eng::random_set_seed(seed);
    const double width = eng::round(eng::random(35)) + 10;
    eng::random(35);
    int start = static_cast<int>(eng::round(eng::random(3))), end = start;
    while (end <= eng::round(eng::random(width - 3))) ++end;

    eng::tile_layer_delete(kFloorLayerDepth);
    eng::random_set_seed(seed);
    PondFields pond;
    generate_lake(pond, kLakeX, kLakeY);
    std::string want(static_cast<std::size_t>(pond.pondWidth + 1), '.');
    for (int j = start; j < end; ++j) want[j] = '~';
    std::string row = picture(0, 0, static_cast<int>(pond.pondWidth), 0);
    for (char& c : row) c = c == '#' ? '.' : c;  // the rim after the run
    EXPECT_EQ(row, want + "\n") << seed;
  }
}

TEST_F(LakeGeneratorTest, TheGrowthRulesFollowTheThreeCellsAbove) {
  constexpr double x = 640, y = 640;  // the cell grown; the row above is laid by hand
  struct Case {
    bool ul, u, ur;
    int coins;            ///< draws made
    int never, one, two;  ///< out of 400 tries, roughly: none, one and two tiles laid
  };
  const Case cases[] = {
      {false, false, false, 0, 400, 0, 0},  {false, false, true, 0, 400, 0, 0},
      {false, true, false, 1, 200, 200, 0}, {false, true, true, 2, 100, 200, 100},
      {true, false, false, 1, 200, 200, 0}, {true, false, true, 1, 200, 200, 0},
      {true, true, false, 1, 200, 200, 0},  {true, true, true, 0, 0, 400, 0},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.ul ? "X" : ".") + (c.u ? "X" : ".") + (c.ur ? "X" : ".");
    fresh();
    start_room({}, 2048, 2048);
    if (c.ul) ground(x - 32, y - 32);
    if (c.u) ground(x, y - 32);
    if (c.ur) ground(x + 32, y - 32);
    ground(x - 32, y);  // the row itself is not looked at
    ground(x + 64, y - 32);
    EXPECT_EQ(draws_made([&] { grow_lake_cell(x, y); }), c.coins) << name;
    int laid[3] = {0, 0, 0};
    const int before = eng::tile_get_count();
    for (int n = 0; n < 400; ++n) ++laid[grow_lake_cell(x, y)];
    EXPECT_EQ(eng::tile_get_count() - before, laid[1] + 2 * laid[2]) << name;
    EXPECT_NEAR(laid[0], c.never, 40) << name;
    EXPECT_NEAR(laid[1], c.one, 40) << name;
    EXPECT_NEAR(laid[2], c.two, 40) << name;
    const eng::TileId top = eng::tile_layer_find(kFloorLayerDepth, x, y);
    if (top != -1) {
      EXPECT_EQ(eng::tile_get_left(top), kWater) << name;
    }
  }
}

TEST_F(LakeGeneratorTest, AnEmptyFirstRowLeavesTheLakeEmptyButItsSizeDrawn) {
  eng::random_set_seed(13);  // the first end drawn for row 0 falls below its start
  PondFields pond;
  generate_lake(pond, kLakeX, kLakeY);
  EXPECT_EQ(eng::tile_get_count(), 0);
  EXPECT_EQ(pond.pondWidth, 18);
  EXPECT_EQ(pond.pondHeight, 37);
}

TEST_F(LakeGeneratorTest, OnCoveredGroundEveryRowGetsWaterAndOnlyTheTopRimIsLaid) {
  for (int i = -3; i <= 48; ++i) {
    for (int j = -3; j <= 48; ++j) ground(kLakeX + 32 * j, kLakeY + 32 * i);
  }
  eng::random_set_seed(5);
  PondFields pond;
  generate_lake(pond, kLakeX, kLakeY);
  const int width = static_cast<int>(pond.pondWidth), height = static_cast<int>(pond.pondHeight);

  std::map<std::pair<int, int>, int> want_rim, want_water;
  for (int j = 0; j <= width; ++j) want_rim[{j, -1}] = 1;
  for (int i = 1; i < height; ++i) {
    for (int j = 0; j <= width; ++j) want_water[{j, i}] = 1;
  }
  EXPECT_EQ(count_of(kRim), want_rim);
  // Row 0 holds its one run, laid over the grass; every other row is water from side to side.
  std::map<std::pair<int, int>, int> water = count_of(kWater), first_row;
  for (auto it = water.begin(); it != water.end();) {
    if (it->first.second == 0) {
      first_row.insert(*it);
      it = water.erase(it);
    } else {
      ++it;
    }
  }
  EXPECT_EQ(water, want_water);
  ASSERT_FALSE(first_row.empty());
  const int start = first_row.begin()->first.first;
  EXPECT_LE(start, 3);
  EXPECT_EQ(first_row.rbegin()->first.first - start + 1, static_cast<int>(first_row.size()));
}

TEST_F(LakeGeneratorTest, TheNeighbourTestLooksWhereItsDirectionPoints) {
  constexpr double x = 640, y = 640;
  constexpr int kNone = 99;
  struct Place {
    const char* name;
    double dx, dy;
    int direction;  ///< the one direction that finds it; kNone for none
  };
  const Place places[] = {{"up-left", -32, -32, 0}, {"up", 0, -32, 1},
                          {"up-right", 32, -32, 2}, {"left", -32, 0, 3},
                          {"itself", 0, 0, 4},      {"right", 32, 0, 5},
                          {"down", 0, 32, kNone},   {"down-left", -32, 32, kNone}};
  for (const Place& p : places) {
    eng::tile_layer_delete(kFloorLayerDepth);
    ground(x + p.dx, y + p.dy, 96);  // any piece counts, not only water or rim
    for (double d : {-1.0, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) {
      EXPECT_EQ(check_upper_tiles(x, y, d), d == p.direction ? 1 : 0) << p.name << " " << d;
    }
    // Directions are truncated toward zero.
    const double at = p.direction == kNone ? 0 : p.direction;
    EXPECT_EQ(check_upper_tiles(x, y, at + 0.9), check_upper_tiles(x, y, at)) << p.name;
  }
  eng::tile_layer_delete(kFloorLayerDepth);
  ground(x - 32, y - 32);
  EXPECT_EQ(check_upper_tiles(x, y, -0.5), 1);
  EXPECT_EQ(check_upper_tiles(x, y, 0.0 / 0.0), 1);  // not a number: direction 0
  EXPECT_EQ(check_upper_tiles(x, y, 1e300), 0);
}

TEST_F(LakeGeneratorTest, TerraformFillsEachSquareAndScattersFishOverTheWholeRoom) {
  fresh();
  start_room({}, 2200, 600);  // two squares, at (0, 0) and (2112, 0)
  eng::random_set_seed(21);
  PondFields pond;
  EXPECT_EQ(terraform(pond), 0);
  EXPECT_GE(pond.pondWidth, 10);
  EXPECT_GT(eng::tile_get_count(), 0);

  int trees[2] = {0, 0};
  eng::with(eng::objects().find("obj_TreeParent"), [&](eng::Instance& t) {
    EXPECT_EQ(static_cast<int>(t.x) % 64, 0) << t.x;  // 2112 is itself a multiple of 64
    EXPECT_EQ(static_cast<int>(t.y) % 64, 0) << t.y;
    EXPECT_LT(t.y, 2112);  // the square, not the room, bounds them
    ++trees[t.x < 2112 ? 0 : 1];
  });
  for (int n : trees) {  // 1089 points a square, one in 10 to 30
    EXPECT_GT(n, 1089 / 30 / 2);
    EXPECT_LT(n, 1089 / 10 * 2);
  }
  int fish = 0;
  eng::with(eng::objects().find("obj_Fish"), [&](eng::Instance& f) {
    EXPECT_EQ(static_cast<int>(f.x) % 32, 0);
    EXPECT_EQ(static_cast<int>(f.y) % 32, 0);
    EXPECT_LT(f.x, 2200);
    EXPECT_LT(f.y, 600);
    ++fish;
  });
  const int cells = 69 * 19;  // one in ten
  EXPECT_GT(fish, cells / 10 / 2);
  EXPECT_LT(fish, cells / 10 * 2);
}

}  // namespace
}  // namespace game::test
