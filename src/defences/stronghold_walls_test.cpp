// The wall blocks placed with the map (the city wall, the city and castle walls): the cells they
// close, their fall, and the frames their neighbours give the stronghold walls at room start.
#include "construction/construction_test_support.h"
#include "defences/stronghold_walls.h"
#include "defences/wall.h"
#include "defences/wall_sprites.h"
#include "lighting/glr.h"
#include "lighting/lights.h"

namespace game::test {
namespace {

// The tests build walls at known pixels and read the enemy grid back through closed_at, so the
// expected counts follow from the sprites' sizes in 32-pixel cells.
class StrongholdWallTest : public GameTest {
 protected:
  template <class T>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  /// The closed cells in the grid of battalions that go round walls, and in the other grid,
  /// over the 8 by 8 cells from (640, 640).
  static std::pair<int, int> closed_cells() {
    int all = 0, walls = 0;
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j) {
        // Adding 16 samples the middle of each cell, away from the borders: the first sample is at
        // (656, 656).
        const Closed c = closed_at(640 + 32 * i + 16, 640 + 32 * j + 16);
        all += c.enemies_all;
        walls += c.enemies_walls;
      }
    return {all, walls};
  }
};

TEST_F(StrongholdWallTest, EachWallClosesItsWholeFootprintToBattalionsThatGoRoundWalls) {
  start_building(0, 0);
  struct Case {
    eng::ObjectIndex kind;
    int cells;
  };
  // The counts are square footprints: 2 x 2 cells for the plain segment, 3 x 3 for the tower and
  // two castle walls, 4 x 4 for the gate. The 8 x 8 window leaves room to show a wall that closes
  // too much to the right or below.
  for (const Case c : {Case{eng::object_index_of<obj_CastleWallSnowy>(), 9},
                       {eng::object_index_of<obj_CastleWallSnowyBroken>(), 9},
                       {eng::object_index_of<obj_CastleWallSnowyGate>(), 16},
                       {eng::object_index_of<obj_HumanWallLarge>(), 4},
                       {eng::object_index_of<obj_HumanWallTower>(), 9}}) {
    const eng::InstanceId w = eng::instance_create(640, 640, c.kind);
    EXPECT_EQ(closed_cells(), std::make_pair(c.cells, 0)) << eng::object_get_name(c.kind);
    // Every kind stands on the same spot, so the cells must be open again before the next case is
    // counted.
    eng::instance_destroy(w);
    EXPECT_EQ(closed_cells(), std::make_pair(0, 0)) << eng::object_get_name(c.kind);
  }
}

TEST_F(StrongholdWallTest, AWallStandsAtOneHitPointAndFallsAtNoneWithItsLight) {
  start_building(0, 0);
  auto& castle = make<obj_CastleWallSnowy>(640, 640);
  auto& city = make<obj_HumanWallLarge>(800, 640);
  EXPECT_EQ(castle.title, "Castle Wall");
  EXPECT_EQ(city.title, "City Wall");
  EXPECT_EQ(castle.startHealth, 1000);
  EXPECT_TRUE(eng::is_true(glr_light_get_active(eng::as<obj_Light>(castle.light)->light)));
  // Copied while the wall still exists, since the reference can't be relied on once the wall has
  // fallen.
  const eng::InstanceId id = castle.id, light = castle.light;
  castle.hp = 1;
  step();
  // An assertion that stops the test, because the next line writes to the wall.
  ASSERT_TRUE(eng::instance_exists(id));
  castle.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(eng::instance_exists(light));
}

TEST_F(StrongholdWallTest, ASegmentTurnsNorthSouthOnlyForItsOwnFamilyAboveOrBelow) {
  start_building(0, 0);
  // A segment is 64 pixels square, so 704 touches the one at 640, while 707 and 714 further down
  // leave gaps of 3 and 10 pixels. A tower or castle wall is 96 high, which puts its lower
  // neighbour at 736. The pairs stand 320 pixels apart so that none affects another.
  auto& top = make<obj_HumanWallLarge>(640, 640);
  auto& under = make<obj_HumanWallLarge>(640, 704);
  auto& left = make<obj_HumanWallLarge>(960, 640);
  auto& right = make<obj_HumanWallLarge>(1024, 640);
  auto& gap3 = make<obj_HumanWallLarge>(1280, 640);
  auto& below3 = make<obj_HumanWallLarge>(1280, 707);
  auto& gap10 = make<obj_HumanWallLarge>(1600, 640);
  auto& below10 = make<obj_HumanWallLarge>(1600, 714);
  auto& tower = make<obj_HumanWallTower>(1920, 640);
  auto& under_tower = make<obj_HumanWallLarge>(1920, 736);
  auto& castle = make<obj_CastleWallSnowy>(2240, 640);  // other families never count
  auto& city_under_castle = make<obj_HumanWallLarge>(2240, 736);
  // Called by hand in place of the room start, and only after all the walls stand, since each
  // frame depends on the neighbours.
  scr_set_wall_sprites();
  struct Case {
    const char* what;
    const eng::Instance& wall;
    // 1 is the north-south frame, 0 the east-west one.
    double frame;
  };
  for (const Case& c : {Case{"stacked, top", top, 1},
                        {"stacked, below", under, 1},
                        {"side by side, left", left, 0},
                        {"side by side, right", right, 0},
                        {"3-pixel gap", gap3, 1},
                        {"below a 3-pixel gap", below3, 1},
                        {"10-pixel gap", gap10, 0},
                        {"below a 10-pixel gap", below10, 0},
                        {"a tower above a segment", tower, 1},
                        {"below a tower", under_tower, 1},
                        {"a castle above a city wall", castle, 0},
                        {"a city wall below a castle", city_under_castle, 0}})
    EXPECT_EQ(c.wall.image_index, c.frame) << c.what;
}

TEST_F(StrongholdWallTest, TheCityWallClosesTheNineCellsUnderItsCornersUntilItFalls) {
  start_building(0, 0);
  // Pixel (64, 128) is the corner of cell (2, 4), so the 96-pixel block covers columns 2 to 4 and
  // rows 4 to 6.
  auto& w = make<obj_MarbleWall>(64, 128);
  EXPECT_EQ(w.title, "City Wall");
  EXPECT_EQ(w.desc, "Strong defensive structure");
  EXPECT_EQ(w.hp, 1000);
  EXPECT_EQ(w.targetPriority, 0.1);
  // obj_MarbleWall derives from WallBlock directly and so skips the light that
  // StrongholdWall::create makes.
  EXPECT_EQ(w.light, eng::noone);  // it carries no lamp
  // A wall of the player's in one of its cells closes it too; the city wall's fall opens it.
  eng::instance_create<obj_Wall>(96, 160);
  auto closed = [](int col, int row) { return closed_at(col * 32 + 16, row * 32 + 16); };
  // The loop takes in a ring one cell wide around the block, to show that nothing outside it is
  // closed.
  for (int col = 1; col <= 5; ++col)
    for (int row = 3; row <= 7; ++row) {
      const bool inside = col >= 2 && col <= 4 && row >= 4 && row <= 6;
      EXPECT_EQ(closed(col, row).enemies_all, inside) << col << ", " << row;
      EXPECT_FALSE(closed(col, row).enemies_walls) << col << ", " << row;
    }
  const eng::InstanceId id = w.id;
  w.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  for (int col = 2; col <= 4; ++col)
    for (int row = 4; row <= 6; ++row)
      EXPECT_FALSE(closed(col, row).enemies_all) << col << ", " << row;
  // Off the grid it closes the cells its nine corners fall in.
  make<obj_MarbleWall>(100, 150);
  // The corners start at (100, 150) and lie 32 pixels apart, so the last is (164, 214), in cell
  // (5, 6). Column 2 ends at pixel 96, left of the block, so cell (2, 4) stays open.
  EXPECT_TRUE(closed(5, 6).enemies_all);
  EXPECT_FALSE(closed(2, 4).enemies_all);
}

}  // namespace
}  // namespace game::test
