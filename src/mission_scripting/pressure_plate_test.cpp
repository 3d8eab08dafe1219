// Pressure plates and hidden doors: the plate follows what stands on it, the door takes out the
// blocks whose corner lies inside it and brings back what sleeps in its rectangle; fog reveals.
#include "mission_scripting/pressure_plate.h"

#include "mission_scripting/fog_reveal.h"
#include "missions/mission_room_test_support.h"

namespace game::test {
namespace {

// A plate at (640, 640); a door three cells wide at (960, 640) over three blocks, with a block
// straddling its left edge (its corner outside) and one just past its right edge.
class PressurePlateTest : public MissionRoomTest {
 protected:
  void SetUp() override {
    MissionRoomTest::SetUp();
    auto door = at("hidden_door", 960, 640);
    door.xscale = 3;
    start_mission_room("rm_GameTest", 320, 320,
                       {at("obj_PressurePlate", 640, 640), door, at("obj_Block", 944, 640),
                        at("obj_Block", 976, 640), at("obj_Block", 1008, 640),
                        at("obj_Block", 1040, 640), at("obj_Block", 1072, 640)});
    plate().target = the<hidden_door>().id;
    eng::with(eng::objects().find("obj_Block"), [this](eng::Instance& b) { blocks_.push_back(b.id); });
  }
  static obj_PressurePlate& plate() { return the<obj_PressurePlate>(); }
  static hidden_door& door() { return the<hidden_door>(); }
  /// True while the block placed at x is in play.
  bool awake(double x) const {
    for (eng::InstanceId id : blocks_)
      if (const eng::Instance* b = eng::find_instance(id); b && b->x == x)
        return eng::find_active(id) != nullptr;
    ADD_FAILURE() << "no block at " << x;
    return false;
  }
  std::vector<eng::InstanceId> blocks_;
  /// The commander's mask reaching `reach` pixels over the plate's left edge, level with it.
  static void reach_onto_plate(double reach) {
    me().x += 640 + reach - me().bbox_left() - (me().bbox_right() - me().bbox_left());
    me().y += 656 - (me().bbox_top() + me().bbox_bottom()) / 2;
  }
  static void step_off() {
    me().x = 320;
    me().y = 320;
  }
  static bool open_as(bool pressed) {
    return plate().down == (pressed ? 1 : 0) && plate().image_index == (pressed ? 1 : 0) &&
           door().hidden == (pressed ? 1 : 0);
  }
};

TEST_F(PressurePlateTest, StandingOnThePlateOpensTheDoorOverExactlyItsBlocksAndLeavingClosesIt) {
  ASSERT_EQ(blocks_.size(), 5u);
  step();
  reach_onto_plate(16);
  step();
  EXPECT_TRUE(open_as(true));
  EXPECT_EQ(door().isHidden, 1) << "the door follows its plate in the same step";
  EXPECT_TRUE(awake(944)) << "its corner lies outside the door";
  EXPECT_FALSE(awake(976));
  EXPECT_FALSE(awake(1008));
  EXPECT_FALSE(awake(1040));
  EXPECT_TRUE(awake(1072));
  // Whatever else sleeps in the doorway wakes with the blocks.
  const eng::InstanceId stone = eng::instance_create(1000, 650, eng::objects().find("obj_MoveableStone"));
  eng::instance_deactivate_object(stone);
  door().hidden = 0;  // the plate holds it open all the same
  step(5);
  EXPECT_EQ(door().hidden, 1);
  EXPECT_FALSE(awake(1008));
  step_off();
  step();
  EXPECT_TRUE(open_as(false));
  for (double x : {944, 976, 1008, 1040, 1072}) EXPECT_TRUE(awake(x)) << x;
  EXPECT_TRUE(eng::find_active(stone));
}

TEST_F(PressurePlateTest, ItsFivePixelEdgeIsDead) {
  step();
  reach_onto_plate(4);
  step(3);
  EXPECT_TRUE(open_as(false)) << "on the edge only";
  reach_onto_plate(7);
  step();
  EXPECT_TRUE(open_as(true));
}

TEST_F(PressurePlateTest, AStoneHoldsThePlateDownAfterTheCommanderWalksOff) {
  step();
  reach_onto_plate(16);
  step();
  const eng::InstanceId stone = eng::instance_create(648, 648, eng::objects().find("obj_MoveableStone"));
  step_off();
  step(3);
  EXPECT_TRUE(open_as(true));
  eng::instance_destroy(stone);
  step();
  EXPECT_TRUE(open_as(false));
}

TEST_F(PressurePlateTest, APlateWithoutADoorOnlyShowsItself) {
  plate().target = eng::noone;
  step();
  reach_onto_plate(16);
  step();
  EXPECT_EQ(plate().down, 1);
  EXPECT_EQ(plate().image_index, 1);
  EXPECT_EQ(door().hidden, 0);
  step_off();
  step();
  EXPECT_EQ(plate().down, 0);
  EXPECT_EQ(plate().image_index, 0);
}

TEST_F(PressurePlateTest, ADoorOnlyActsOnAChangeThatLastsToItsStep) {
  plate().target = eng::noone;
  // A closed door leaves what sleeps in its doorway asleep.
  const eng::InstanceId sleeper =
      eng::instance_create(1000, 650, eng::objects().find("obj_MoveableStone"));
  eng::instance_deactivate_object(sleeper);
  door().hidden = 1;
  door().hidden = 0;
  step(3);
  EXPECT_EQ(door().isHidden, 0);
  EXPECT_TRUE(awake(1008));
  EXPECT_NE(eng::find_instance(sleeper), nullptr);
  EXPECT_FALSE(eng::find_active(sleeper));
  door().hidden = 1;
  step();
  EXPECT_FALSE(awake(1008)) << "opened by hand";
}

class FogRevealTest : public MissionRoomTest {};

TEST_F(FogRevealTest, ARevealClearsFromEachCellOfItsRectangleAndGoesASecondLater) {
  auto wide = at("obj_FogReveal", 640, 960);
  wide.xscale = 3;
  wide.yscale = 2;
  start_mission_room("rm_GameTest", 320, 320, {at("obj_FogReveal", 640, 320), wide});
  struct Case {
    const char* name;
    double lastX, lastY;  // the fog cell it cleared from last
  };
  const Case cases[] = {{"one cell", 20, 10}, {"3 x 2 cells, column by column", 22, 31}};
  const auto reveals = all_of<obj_FogReveal>();
  ASSERT_EQ(reveals.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(reveals[i]->FOW_Radius, 5);
    EXPECT_EQ(reveals[i]->FOW_Quad, 1);
    EXPECT_EQ(reveals[i]->FOW_Xprev, cases[i].lastX);
    EXPECT_EQ(reveals[i]->FOW_Yprev, cases[i].lastY);
  }
  step(static_cast<int>(eng::room_speed));
  EXPECT_EQ(eng::first<obj_FogReveal>(), nullptr);
}

}  // namespace
}  // namespace game::test
