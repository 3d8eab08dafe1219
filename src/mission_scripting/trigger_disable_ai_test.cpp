// The AI switch zones: the Zezeru AI stops while the commander stands inside and starts again
// once he has left, and a zone never starts an AI it did not stop.
#include "mission_scripting/trigger_disable_ai.h"

#include "enemy_command/zezeru_controller.h"
#include "missions/mission_room_test_support.h"

namespace game::test {
namespace {

// Runs the AI switch zone in a game room with its Zezeru controller, moving the commander by
// writing his position and stepping the room for whole seconds. Each test calls start() first,
// because ai() dereferences the controller it finds in the room. Two outcomes are read: the
// controller's aiIsActive flag and whether the zone instance still exists.
class AiSwitchZoneTest : public MissionRoomTest {
 protected:
  void start(std::vector<std::pair<std::string, eng::Value>> fields = {}) {
    auto zone = at("obj_TriggerDisableAI", 640, 640);
    zone.xscale = zone.yscale = 4;
    zone.fields = std::move(fields);
    start_mission_room("rm_GameTest", 320, 320, {zone});
  }
  static double ai() { return eng::first<obj_ZezeruController>()->aiIsActive; }
  static bool zone() { return eng::first<obj_TriggerDisableAI>() != nullptr; }
  static void seconds(double s) { step(static_cast<int>(s * eng::room_speed)); }
  static void enter() {
    me().x = 700;
    me().y = 700;
  }
  static void leave() {
    me().x = 320;
    me().y = 320;
  }
};

TEST_F(AiSwitchZoneTest, TheAiStopsWhileTheCommanderIsInsideAndRunsAgainOnceHeHasLeft) {
  start();
  seconds(13);
  EXPECT_EQ(ai(), 1) << "nobody came";
  EXPECT_TRUE(zone());
  enter();
  seconds(5);
  EXPECT_EQ(ai(), 0) << "within five seconds of his coming in";
  seconds(20);
  EXPECT_EQ(ai(), 0) << "off while he stays";
  EXPECT_TRUE(zone());
  leave();
  seconds(5);
  EXPECT_EQ(ai(), 1) << "within five seconds of his leaving";
  EXPECT_FALSE(zone());
  enter();
  // Set afresh after he has come back in, so a zone still at work would have to turn the flag to 0
  // within the next 15 seconds and be noticed.
  eng::first<obj_ZezeruController>()->aiIsActive = 1;
  seconds(15);
  EXPECT_EQ(ai(), 1) << "it acted once";
}

TEST_F(AiSwitchZoneTest, ItNeverStartsAnAiItDidNotStop) {
  start();
  // Switched off before he enters, so the zone finds nothing to stop; his leaving afterwards must
  // not turn the flag to 1.
  eng::first<obj_ZezeruController>()->aiIsActive = 0;
  enter();
  seconds(12);
  EXPECT_FALSE(zone()) << "the AI was off already";
  leave();
  seconds(10);
  EXPECT_EQ(ai(), 0);
}

TEST_F(AiSwitchZoneTest, AZoneThatLeavesTheZezeruAloneOnlyWaitsForHimToLeave) {
  start({{"disablesZezeru", 0.0}});
  enter();
  seconds(12);
  EXPECT_EQ(ai(), 1);
  EXPECT_TRUE(zone());
  leave();
  seconds(5);
  EXPECT_FALSE(zone());
  EXPECT_EQ(ai(), 1);
}

}  // namespace
}  // namespace game::test
