// The placed spawner of a post-holding enemy.
#include "mission_scripting/stationary_enemy_spawner.h"

#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "enemy_command/battalion.h"
#include "engine/ds.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

// Places one stationary spawner, lets its one-step alarm ring and checks that a single enemy with
// the placed settings remains, in a battalion of one, with the spawner gone.
class StationarySpawnerTest : public GameTest {};

TEST_F(StationarySpawnerTest, ItRaisesABattalionOfOneEnemyHoldingItsPostAndGoes) {
  auto spawner = at("obj_SpawnStationaryEnemy", 640, 480);
  // isStationary is left out on purpose of the fields, so the 1 checked below is the spawner's
  // default, while the radius of 96 replaces a default of 0.
  spawner.fields = {{"typeToSpawn", eng::Value(8.0)}, {"stationaryRadius", eng::Value(96.0)}};
  start_room(play_room({spawner}));
  step();
  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_GenericEnemy>()), 1);
  const auto& unit = *eng::first<obj_GenericEnemy>();
  EXPECT_EQ(unit.unitType, 8);
  EXPECT_EQ(unit.isStationary, 1);
  EXPECT_EQ(unit.stationaryRadius, 96);
  EXPECT_EQ(unit.stationaryX, 640);
  EXPECT_EQ(unit.stationaryY, 480);
  const auto* battalion = eng::as<obj_Battalion>(unit.battalion);
  ASSERT_NE(battalion, nullptr);
  EXPECT_EQ(eng::ds_list_size(battalion->unitList), 1);
  EXPECT_EQ(eng::first<obj_SpawnStationaryEnemy>(), nullptr);
}

}  // namespace
}  // namespace game::test
