// The objectives' building plots: a spot counts once while a finished building of its kind stands
// on it, not while that building is still a construction site.
#include "mission_scripting/building_objective_plot.h"

#include <algorithm>

#include "construction/plot.h"
#include "missions/mission_room_test_support.h"

namespace game::test {
namespace {

// Puts plots in a room, makes and destroys buildings on them, and compares the panel's
// buildingsOnPlots after stepping in units of kLook. The number is a total for the whole room, so
// a test with two plots reads their sum. build() makes an object by name and returns its id, which
// lets a test destroy or deactivate exactly that instance.
class BuildingObjectivePlotTest : public MissionRoomTest {
 protected:
  static double on_plots() { return panel().buildingsOnPlots; }
  static constexpr int kLook = 10;  // a third of a second
  static eng::InstanceId build(const char* object, double x, double y) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
};

TEST_F(BuildingObjectivePlotTest, ASpotCountsOnceWhileItsDisablerStands) {
  start_mission_room("rm_GameTest", 320, 320,
                     {at("obj_BuildingObjectivePlot", 640, 640),
                      at("obj_BuildingObjectivePlot", 704, 640)});
  step(kLook);
  const eng::InstanceId first = build("obj_PortalDisabler", 640, 640);
  step(kLook);
  EXPECT_EQ(on_plots(), 1) << "within a third of a second";
  // Four pixels beside the first, so both disablers lie over one plot: the count is about the plot
  // being taken, not about how many buildings take it.
  const eng::InstanceId second = build("obj_PortalDisabler", 644, 640);
  step(3 * kLook);
  EXPECT_EQ(on_plots(), 1) << "a second disabler on the same spot is not counted again";
  eng::instance_destroy(first);
  step(kLook);
  EXPECT_EQ(on_plots(), 1) << "the other still stands on it";
  eng::instance_destroy(second);
  step(kLook);
  EXPECT_EQ(on_plots(), 0);
  // The second plot's turn: the total is back at 0 here, so the 1 expected next can come only from
  // the plot at 704.
  build("obj_PortalDisabler", 704, 640);
  step(kLook);
  EXPECT_EQ(on_plots(), 1);
}

TEST_F(BuildingObjectivePlotTest, ADisablerStillUnderConstructionIsNotCounted) {
  start_mission_room("rm_GameTest", 320, 320, {at("obj_BuildingObjectivePlot", 640, 640)});
  step(kLook);
  auto& site = *eng::as<obj_Plot>(eng::instance_create<obj_Plot>(640, 640));
  const eng::InstanceId disabler = build("obj_PortalDisabler", 640, 640);
  site.buildTarget = disabler;
  // A deactivated instance is passed over by collision checks, so the plot's look cannot find this
  // disabler. The site holds its id in buildTarget.
  eng::instance_deactivate_object(disabler);
  step(3 * kLook);
  EXPECT_EQ(on_plots(), 0);
  site.buildTime = 0;
  step(3 * kLook);
  // instance_exists is false for a deactivated instance, so this proves the disabler is active
  // again before its count is read.
  ASSERT_TRUE(eng::instance_exists(disabler)) << "finished";
  EXPECT_EQ(on_plots(), 1);
  // Vacated, the spot waits while another building site stands on it.
  eng::instance_destroy(disabler);
  step(kLook);
  ASSERT_EQ(on_plots(), 0);
  // The site and the new disabler stand 8 pixels to either side of the plot's 640, so neither
  // shares its position.
  const eng::InstanceId other_site = eng::instance_create<obj_Plot>(648, 640);
  build("obj_PortalDisabler", 632, 640);
  step(3 * kLook);
  EXPECT_EQ(on_plots(), 0);
  eng::instance_destroy(other_site);
  step(kLook);
  EXPECT_EQ(on_plots(), 1);
}

TEST_F(BuildingObjectivePlotTest, TheRoomMayAskForAnotherBuilding) {
  // Capturing starts before the room does, so that lines written while the plots are being created
  // are kept too.
  capture_debug();
  start_mission_room(
      "rm_GameTest", 320, 320,
      {with_field(at("obj_BuildingObjectivePlot", 640, 640), "targetObject", "obj_Wall"),
       with_field(at("obj_BuildingObjectivePlot", 960, 640), "targetObject", "obj_Nothing")});
  // Each spot gets a disabler first and a wall later, and the disablers stay, so the walls are the
  // only change between the two counts.
  build("obj_PortalDisabler", 640, 640);
  build("obj_PortalDisabler", 960, 640);
  step(3 * kLook);
  EXPECT_EQ(on_plots(), 0) << "disablers are not what these spots want";
  build("obj_Wall", 640, 640);
  build("obj_Wall", 960, 640);
  step(kLook);
  EXPECT_EQ(on_plots(), 1) << "the spot naming no object counts nothing";
  EXPECT_NE(std::find_if(debug_lines.begin(), debug_lines.end(),
                         [](const std::string& l) {
                           return l.find("obj_Nothing") != std::string::npos;
                         }),
            debug_lines.end());
}

}  // namespace
}  // namespace game::test
