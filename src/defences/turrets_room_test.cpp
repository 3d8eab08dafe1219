// The turrets' test room as it is played: its turrets, spikes and the bombard meet the placed
// enemies and leave none standing.

#include "defences/hidden_spikes.h"
#include "enemies/enemy.h"
#include "engine/engine.h"
#include "engine/rooms.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

class TurretsRoomTest : public GameTest {};

TEST_F(TurretsRoomTest, ThePlacedEnemiesFallToTheTurretsWithinHalfAMinute) {
  ASSERT_TRUE(start_test_room("rm_TurretsTest"));
  const eng::ObjectIndex enemies = eng::object_index_of<obj_GenericEnemy>();
  step();  // the spawners raise their enemies
  EXPECT_EQ(eng::instance_number(enemies), 6);
  step(29);
  int sprung = 0;
  eng::each<obj_HiddenSpikes>([&](obj_HiddenSpikes& s) { sprung += s.isSprung > 0.5; });
  EXPECT_EQ(sprung, 1);  // the one an enemy stands on
  step(30 * 29);
  EXPECT_EQ(eng::instance_number(enemies), 0);
}

}  // namespace
}  // namespace game::test
