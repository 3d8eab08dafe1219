// The turrets' test room as it is played: its turrets, spikes and the bombard meet the placed
// enemies and leave none standing.
#include <fstream>
#include <sstream>

#include "defences/hidden_spikes.h"
#include "enemies/enemy.h"
#include "engine/engine.h"
#include "engine/rooms.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

class TurretsRoomTest : public GameTest {};

TEST_F(TurretsRoomTest, ThePlacedEnemiesFallToTheTurretsWithinHalfAMinute) {
  std::ifstream in(eng::default_data_dir() + "/rooms/test/rm_TurretsTest.json");
  std::stringstream text;
  text << in.rdbuf();
  eng::RoomData room;
  std::string error;
  ASSERT_TRUE(eng::parse_room(text.str(), room, error)) << error;
  room.name = "rm_TurretsTest";
  ASSERT_TRUE(eng::room_start_run(eng::room_add(std::move(room))));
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
