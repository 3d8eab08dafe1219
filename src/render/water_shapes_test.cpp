// Water-block shapes: the catalogue, the fixed lake's six blocks, and the river walk from a fixed
// seed and at its bounds, all seen through what the block hook is handed.
#include "render/water_shapes.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

/// A river block: where it lies, in blocks, and its shape.
struct RiverBlock {
  double bx, by;
  int shape;
  bool operator==(const RiverBlock&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RiverBlock& b) {
  return out << "{" << b.bx << ", " << b.by << ", " << b.shape << "}";
}

/// A block as the hook was handed it.
struct Handed {
  WaterBlock tiles;
  double x, y;
  bool operator==(const Handed&) const = default;
};

class WaterShapesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 960, 1000);  // the river may take blocks -2 to 12 across, -2 to 12.41 down
    set_waterset_observer([this](const WaterBlock& tiles, double x, double y) {
      handed.push_back({tiles, x, y});
    });
  }
  void TearDown() override {
    set_waterset_observer({});
    GameTest::TearDown();
  }
  std::vector<Handed> handed;

  /// The shape of a river block, told by its tiles.
  static int river_shape(const WaterBlock& tiles) {
    for (int s = 0; s <= 5; ++s) {
      if (water_shape(2, s) == tiles) return s;
    }
    return -1;
  }
};

TEST_F(WaterShapesTest, TheCatalogueHoldsNineteenShapesAndNothingElse) {
  struct Entry {
    int kind, shape;
    WaterBlock tiles;
  };
  const Entry table[] = {
      {0, 0, {4, 4, 4, 4, 4, 4, 4, 4, 4}},      {0, 1, {6, 11, 4, 13, 6, 11, 13, 13, 6}},
      {0, 2, {4, 9, 8, 9, 8, 13, 8, 13, 13}},   {0, 3, {13, 13, 0, 13, 0, 17, 0, 17, 4}},
      {0, 4, {2, 13, 13, 15, 2, 13, 4, 15, 2}}, {0, 5, {15, 2, 13, 4, 15, 2, 4, 4, 15}},
      {0, 6, {13, 0, 17, 0, 17, 4, 17, 4, 4}},  {0, 7, {4, 4, 9, 4, 9, 8, 9, 8, 13}},
      {0, 8, {11, 4, 4, 6, 11, 4, 13, 6, 11}},  {1, 0, {1, 1, 1, 4, 4, 4, 4, 4, 4}},
      {1, 1, {3, 4, 4, 3, 4, 4, 3, 4, 4}},      {1, 2, {4, 4, 4, 4, 4, 4, 7, 7, 7}},
      {1, 3, {4, 4, 12, 4, 4, 12, 4, 4, 12}},   {2, 0, {3, 4, 5, 3, 4, 5, 3, 4, 5}},
      {2, 1, {1, 1, 1, 4, 4, 4, 7, 7, 7}},      {2, 2, {3, 4, 15, 6, 11, 4, 13, 6, 7}},
      {2, 3, {17, 4, 5, 4, 9, 8, 7, 8, 13}},    {2, 4, {1, 2, 13, 4, 15, 2, 11, 4, 5}},
      {2, 5, {13, 0, 1, 0, 17, 4, 3, 4, 9}},
  };
  for (const Entry& e : table) {
    handed.clear();
    EXPECT_EQ(tile_get_water_shape(e.kind + 0.7, e.shape + 0.7, 3, -1.5), 0);
    ASSERT_EQ(handed.size(), 1u) << e.kind << "," << e.shape;
    EXPECT_EQ(handed[0], (Handed{e.tiles, 288, -144})) << e.kind << "," << e.shape;
  }
  struct Missing {
    double kind, shape;
  };
  const Missing missing[] = {{1, 4},  {1, 8},  {2, 6},    {2, 8},         {0, 9},    {3, 0},
                             {-1, 0}, {0, -1}, {-0.9, 9}, {0.0 / 0.0, 9}, {1e300, 0}};
  handed.clear();
  for (const Missing& m : missing) {
    EXPECT_FALSE(water_shape(m.kind, m.shape)) << m.kind << "," << m.shape;
    EXPECT_EQ(tile_get_water_shape(m.kind, m.shape, 0, 0), 0);
  }
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(water_shape(-0.9, 0.9));  // truncated toward zero: (0, 0)
}

TEST_F(WaterShapesTest, TheFixedLakeHandsOnItsSixBlocksInOrderAndLaysNothing) {
  const int tiles = eng::tile_get_count(), instances = eng::instance_count();
  EXPECT_EQ(lake_create_pre(0.9, -0.5, 2, 5), 0);
  const std::vector<Handed> want{
      {*water_shape(0, 3), 192, 480}, {*water_shape(1, 0), 288, 480},
      {*water_shape(0, 4), 384, 480}, {*water_shape(0, 1), 192, 576},
      {*water_shape(1, 2), 288, 576}, {*water_shape(0, 2), 384, 576},
  };
  EXPECT_EQ(handed, want);
  EXPECT_EQ(eng::tile_get_count(), tiles);
  EXPECT_EQ(eng::instance_count(), instances);
  handed.clear();
  lake_create_pre(1, 0, 2, 5);
  lake_create_pre(0, -1, 2, 5);
  EXPECT_TRUE(handed.empty());
}

TEST_F(WaterShapesTest, TheRiverWalksRightAndDownFromAFixedSeedUntilItLeavesItsBounds) {
  eng::random_set_seed(4);
  const int tiles = eng::tile_get_count(), instances = eng::instance_count();
  EXPECT_EQ(generate_river(2, 1, 0, 0), 0);
  EXPECT_EQ(eng::tile_get_count(), tiles);
  EXPECT_EQ(eng::instance_count(), instances);

  std::vector<RiverBlock> walked;
  for (const Handed& h : handed) walked.push_back({h.x / 96, h.y / 96, river_shape(h.tiles)});
  // Direction 1 at (0, 0); each shape is the next step's direction, and a block of shape 2 is
  // walked again in place. The walk ends when it would go right of block 12.
  const std::vector<RiverBlock> want{
      {0, 0, 1},   {1, 0, 4},   {2, 0, 0},   {2, 1, 3},   {2, 2, 1},   {3, 2, 4},   {4, 2, 0},
      {4, 3, 2},   {4, 4, 1},   {4, 4, 1},   {5, 4, 1},   {6, 4, 4},   {7, 4, 0},   {7, 5, 2},
      {7, 6, 4},   {7, 6, 0},   {7, 7, 2},   {7, 8, 1},   {7, 8, 4},   {8, 8, 2},   {8, 9, 1},
      {8, 9, 1},   {9, 9, 4},   {10, 9, 0},  {10, 10, 2}, {10, 11, 1}, {10, 11, 1}, {11, 11, 4},
      {12, 11, 2}, {12, 12, 1}, {12, 12, 4},
  };
  EXPECT_EQ(walked, want);

  // One draw a step: what is left of the sequence follows the last one.
  eng::random_set_seed(4);
  for (std::size_t n = 0; n < walked.size(); ++n) eng::random(1);
  const double expected = eng::random(1);
  eng::random_set_seed(4);
  generate_river(2, 1, 0, 0);
  EXPECT_EQ(eng::random(1), expected);
}

TEST_F(WaterShapesTest, EachDirectionTakesItsOwnShapesAndMove) {
  struct Turn {
    int direction;
    std::vector<int> shapes;
    double dbx, dby;
  };
  const Turn turns[] = {{0, {0, 2, 3}, 0, 1}, {1, {1, 4}, 1, 0}, {2, {1, 4}, 0, 0},
                        {3, {1, 5}, 1, 0},    {4, {0, 2}, 0, 1}, {5, {0, 2, 3}, 0, 1}};
  for (const Turn& t : turns) {
    std::vector<int> seen;
    for (int seed = 0; seed < 40; ++seed) {
      handed.clear();
      eng::random_set_seed(seed);
      generate_river(2, t.direction + 0.5, 5, 5);
      ASSERT_GE(handed.size(), 2u);
      EXPECT_EQ(handed[0].x, 480);
      EXPECT_EQ(handed[0].y, 480);
      const int shape = river_shape(handed[0].tiles);
      // The next block is the move away, and its shapes are those of the direction just taken.
      EXPECT_EQ(handed[1].x, 96 * (5 + t.dbx)) << t.direction;
      EXPECT_EQ(handed[1].y, 96 * (5 + t.dby)) << t.direction;
      if (std::find(seen.begin(), seen.end(), shape) == seen.end()) seen.push_back(shape);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, t.shapes) << t.direction;
  }
}

TEST_F(WaterShapesTest, TheBoundsAreTakenWhileAWrongKindOrDirectionTakesNothing) {
  struct Start {
    double bx, by;
    bool worked;
  };
  // Bounds -2 .. 960 / 96 + 2 = 12 across and -2 .. 1000 / 96 + 2 = 12.4166 down.
  const Start starts[] = {{-2, 0, true},     {12, 0, true},     {-2.01, 0, false},
                          {12.01, 0, false}, {0, -2, true},     {0, 12.41, true},
                          {0, 12.42, false}, {0, -2.01, false}, {0.0 / 0.0, 0, false}};
  for (const Start& s : starts) {
    handed.clear();
    generate_river(2, 1, s.bx, s.by);  // direction 1 moves right
    ASSERT_EQ(!handed.empty(), s.worked) << s.bx << "," << s.by;
    if (s.worked) {
      EXPECT_EQ(handed[0].x, 96 * s.bx);
    }
  }
  handed.clear();
  generate_river(2, 1, 12, 0);  // the block on the bound, then one beyond it: the walk ends
  EXPECT_EQ(handed.size(), 1u);

  eng::random_set_seed(9);
  const double first_draw = eng::random(1);
  struct Call {
    double kind, direction;
  };
  for (const Call c :
       {Call{0, 0}, {1, 0}, {3, 0}, {1.9, 0}, {2, -1}, {2, 6}, {2, 6.5}, {2, 1e300}}) {
    handed.clear();
    eng::random_set_seed(9);
    EXPECT_EQ(generate_river(c.kind, c.direction, 0, 0), 0);
    EXPECT_TRUE(handed.empty()) << c.kind << " " << c.direction;
    EXPECT_EQ(eng::random(1), first_draw) << c.kind << " " << c.direction;  // no draw was made
  }
  handed.clear();
  generate_river(2.9, 5.9, 0, 0);  // kind and direction truncated
  EXPECT_FALSE(handed.empty());
}

}  // namespace
}  // namespace game::test
