// A unit's speed from the ground under it: the road and floor tiles that change it, which of them
// counts where both lie, and the corner it leaves behind.
#include "player/speed.h"

#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/globals.h"
#include "render/path_tiles.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 900, kY = 300;  // the cell the unit stands in, away from the commander
constexpr double kCell = 32;

// Starts the commander at (100, 100), far from the tested cell, before each test.
class GroundSpeedTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_commander(100, 100);
  }
};

struct Tile {
  const char* set;  ///< nullptr: none on this layer
  double left, top;
};
// One row: the tiles laid on the two layers and what scr_modify_speed must leave in the unit.
struct GroundCase {
  const char* what;
  Tile path, floor;
  double speed;  ///< from 2, with room to spare under the cap
  // Both stay -1 where no tile is found, since the corner is then not written.
  double cornerX, cornerY;
  bool ripples;
};

TEST_F(GroundSpeedTest, RoadsAndFloorsScaleTheSpeedAndARoadHidesTheFloor) {
  const GroundCase cases[] = {
      {"bare ground", {}, {}, 2, -1, -1, false},
      {"dirt road", {"bgd_EnvironmentTiles", 32, 64}, {}, 2 * 1.6, 32, 64, false},
      {"stone road", {"bgd_EnvironmentTiles", 0, 64}, {}, 2 * 1.8, 0, 64, false},
      {"asphalt, any corner", {"bgd_Asphalt", 96, 0}, {}, 2 * 2.0, 96, 0, false},
      {"asphalt cut where the dirt road is: both",
       {"bgd_Asphalt", 32, 64},
       {},
       2 * 1.6 * 2.0,
       32,
       64,
       false},
      {"spaceship deck", {"bgd_SpaceshipTiles", 0, 160}, {}, 2 * 2.0, 0, 160, false},
      {"the deck's corner of another set", {"bgd_EnvironmentTiles", 0, 160}, {}, 2, 0, 160, false},
      {"another corner of the spaceship set",
       {"bgd_SpaceshipTiles", 32, 160},
       {},
       2,
       32,
       160,
       false},
      {"water", {}, {"bgd_EnvironmentTiles", 32, 0}, 2 * 0.65, 32, 0, true},
      {"rough floor", {}, {"bgd_EnvironmentTiles", 96, 32}, 2 * 0.85, 96, 32, false},
      {"stone floor", {}, {"bgd_EnvironmentTiles", 64, 64}, 2 * 1.25, 64, 64, false},
      {"plain floor", {}, {"bgd_EnvironmentTiles", 0, 0}, 2, 0, 0, false},
      {"a road over water",
       {"bgd_EnvironmentTiles", 32, 64},
       {"bgd_EnvironmentTiles", 32, 0},
       2 * 1.6,
       32,
       64,
       false},
  };
  // The unit stands exactly on the top left corner of the laid tile, so the lookup has to count
  // that corner as inside.
  auto& unit = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(kX, kY));
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.what);
    // -1 marks a layer left empty in this row.
    eng::TileId laid[2] = {-1, -1};
    if (c.path.set)
      laid[0] = eng::tile_add(eng::asset_get_index(c.path.set), c.path.left, c.path.top, kCell,
                              kCell, kX, kY, kPathLayerDepth);
    if (c.floor.set)
      laid[1] = eng::tile_add(eng::asset_get_index(c.floor.set), c.floor.left, c.floor.top, kCell,
                              kCell, kX, kY, kFloorLayerDepth);
    unit.tx = unit.ty = -1;
    // The cap is 3 * 10 = 30 and the floor is 1. Results run from 1.3 on water to 6.4, so neither
    // limit hides a wrong factor.
    unit.startSpeed = 10;
    // Set anew for each row because the function multiplies the speed in place.
    unit.moveSpeed = 2;
    // Counted before the call, so ripples from an earlier row aren't taken for new ones.
    const int ripples = eng::part_particles_count(global.P_System_Envir);
    scr_modify_speed(unit, false);
    EXPECT_DOUBLE_EQ(unit.moveSpeed, c.speed);
    EXPECT_EQ(unit.tx, c.cornerX);
    EXPECT_EQ(unit.ty, c.cornerY);
    EXPECT_EQ(eng::part_particles_count(global.P_System_Envir) > ripples, c.ripples);
    // A road left behind would hide the floor tile of a later row.
    for (eng::TileId t : laid) eng::tile_delete(t);
  }
}

}  // namespace
}  // namespace game::test
