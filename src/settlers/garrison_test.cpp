// The garrison alarm, raised with the G key: settlers shelter in the nearest town hall and walk
// out again when it ends.
#include "settlers/garrison.h"

#include "economy/hubs.h"
#include "engine/input.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "settlers/settler_test_support.h"
#include "world/trees.h"

namespace game::test {
namespace {

constexpr double kHallX = 800, kHallY = 800;

class GarrisonTest : public SettlerTest {
 protected:
  /// The G key pressed and let go, and the step that follows.
  void press_g() {
    tap('G');
    step();
  }
  /// A working lumberjack of the camp left of the hall.
  obj_PlayerNPC& worker(double x) {
    obj_PlayerNPC& s = make_settler<obj_Lumberjack>(x, kHallY + 320);  // below the camp
    for (int i = 0; i < 600 && state_of(s) != kind<obj_StatePlayerNPCGather>(); ++i) step();
    return s;
  }
};

TEST_F(GarrisonTest, WithoutATownHallTheKeyChangesNothingAndPlaysNothing) {
  start_commander(200, 200);
  press_g();
  EXPECT_EQ(controller().garrisonNPCs, 0);
  EXPECT_FALSE(playing("sfx_Alarm"));
}

TEST_F(GarrisonTest, TheAlarmFillsTheTownHallAndItsEndLetsEveryoneOut) {
  start_commander(
      200, 200,
      {at("obj_TownHall", kHallX, kHallY), at("obj_LumberCamp", kHallX - 300, kHallY + 200),
       at("obj_TreeGrassland002", kHallX - 100, kHallY + 320),
       at("obj_TreeGrassland002", kHallX + 300, kHallY + 320),
       at("obj_Fish", kHallX + 200, kHallY + 200)});
  auto& hall = the<obj_TownHall>();
  obj_PlayerNPC& a = worker(kHallX - 250);
  obj_PlayerNPC& b = worker(kHallX - 250);
  ASSERT_EQ(state_of(a), kind<obj_StatePlayerNPCGather>());
  const eng::InstanceId worked = a.target;

  press_g();
  EXPECT_EQ(controller().garrisonNPCs, 1);
  EXPECT_TRUE(playing("sfx_Alarm"));
  step(8);
  // Called away, each leaves its tree to the others and forgets it.
  EXPECT_EQ(state_of(a), kind<obj_StatePlayerNPCGoToGarrison>());
  EXPECT_EQ(a.target, eng::noone);
  EXPECT_EQ(eng::as<obj_TreeParent>(worked)->isTargeted, 0);
  EXPECT_EQ(a.townHall, hall.id);
  for (int i = 0; i < 600 && !(eng::is_true(a.garrisoned) && eng::is_true(b.garrisoned)); ++i)
    step();
  for (obj_PlayerNPC* s : {&a, &b}) {
    EXPECT_EQ(s->garrisoned, 1);
    EXPECT_EQ(s->x, kHallX + 48);
    EXPECT_EQ(s->y, kHallY + 48);
    EXPECT_EQ(s->depth, 1200);
  }
  step(60);
  EXPECT_EQ(a.x, kHallX + 48);   // they stay inside while it sounds
  EXPECT_EQ(hall.occupancy, 2);  // each counted once, however long it waits

  eng::audio_stop_all();
  press_g();
  EXPECT_EQ(controller().garrisonNPCs, 0);
  EXPECT_FALSE(playing("sfx_Alarm"));
  EXPECT_EQ(hall.occupancy, 0);
  for (obj_PlayerNPC* s : {&a, &b}) {
    EXPECT_EQ(s->garrisoned, 0);
    EXPECT_EQ(s->depth, 150);
    EXPECT_EQ(s->path_index, s->walkoutPath);
  }
  // They walk 68 pixels down out of the middle, then go back to work.
  for (int i = 0; i < 120 && state_of(a) == kind<obj_StatePlayerNPCGoToGarrison>(); ++i) step();
  EXPECT_EQ(a.x, kHallX + 48);
  EXPECT_GT(a.y, kHallY + 96);
  EXPECT_EQ(state_of(a), kind<obj_StatePlayerNPCSeekResource>());
  for (int i = 0; i < 300 && state_of(b) != kind<obj_StatePlayerNPCGather>(); ++i) step();
  EXPECT_EQ(state_of(b), kind<obj_StatePlayerNPCGather>());
}

TEST_F(GarrisonTest, TheActionBarsButtonSoundsAndEndsTheAlarmAsTheKeyDoes) {
  start_commander(200, 200, {at("obj_TownHall", kHallX, kHallY)});
  const eng::InstanceId button = eng::instance_create<obj_BtnSquare>(400, 200);
  eng::set(button, &obj_Btn::uiControlName, std::string("btnGarrison"));
  step();
  left_click(button);
  EXPECT_EQ(controller().garrisonNPCs, 1);
  EXPECT_TRUE(playing("sfx_Alarm"));
  left_click(button);
  EXPECT_EQ(controller().garrisonNPCs, 0);
}

TEST_F(GarrisonTest, AFisherComesOutAtTheDepthOfMostTradesAndOneNotInsideIsNotMoved) {
  start_commander(200, 200, {at("obj_TownHall", kHallX, kHallY)});
  obj_PlayerNPC& inside = make_settler<obj_Fisherman>(kHallX + 48, kHallY + 48);
  obj_PlayerNPC& outside = make_settler<obj_Fisherman>(kHallX - 400, kHallY);
  EXPECT_EQ(inside.depth, 100);
  until_live(inside);
  inside.garrisoned = 1;
  outside.drop_states();
  outside.path_end();
  const double ox = outside.x, oy = outside.y;
  scr_exit_garrison(inside);
  scr_exit_garrison(outside);
  EXPECT_EQ(inside.depth, 150);
  EXPECT_EQ(outside.depth, 100);
  step(10);
  EXPECT_EQ(outside.x, ox);
  EXPECT_EQ(outside.y, oy);
}

TEST_F(GarrisonTest, TheLastTownHallGoneLetsTheShelteredOut) {
  start_commander(200, 200, {at("obj_TownHall", kHallX, kHallY)});
  obj_PlayerNPC& s = make_settler<obj_Fisherman>(kHallX + 48, kHallY + 140);
  until_live(s);
  s.hasHome = 1;
  press_g();
  for (int i = 0; i < 300 && !eng::is_true(s.garrisoned); ++i) step();
  ASSERT_EQ(s.garrisoned, 1);
  eng::instance_destroy(the<obj_TownHall>().id);
  step(9);
  EXPECT_EQ(s.garrisoned, 0);
  EXPECT_EQ(controller().garrisonNPCs, 1);
}

}  // namespace
}  // namespace game::test
