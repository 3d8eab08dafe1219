// The objectives' building plots: a plot is counted while a disabler stands on it.
#include "mission_scripting/building_objective_plot.h"

#include "defences/defences.h"
#include "missions/mission_room_test_support.h"

namespace game::test {
namespace {

class BuildingObjectivePlotTest : public MissionRoomTest {};

TEST_F(BuildingObjectivePlotTest, APlotCountsWhileItsDisablerStandsAndTakesItsCountAlong) {
  start_mission_room("rm_GameTest", 320, 320,
                     {at("obj_BuildingObjectivePlot", 640, 640), at("obj_BuildingObjectivePlot", 704, 640)});
  const auto on_plots = [] { return panel().buildingsOnPlots; };
  const int second = static_cast<int>(eng::room_speed);
  const eng::InstanceId disabler = eng::instance_create<obj_PortalDisabler>(640, 640);
  step(second);
  EXPECT_EQ(on_plots(), 1);
  step(3 * second);
  EXPECT_EQ(on_plots(), 1) << "counted once";
  eng::instance_destroy(disabler);
  step(second);
  EXPECT_EQ(on_plots(), 0);
  eng::instance_create<obj_PortalDisabler>(704, 640);
  step(second);
  EXPECT_EQ(on_plots(), 1);
  eng::instance_destroy(eng::instance_find(eng::object_index_of<obj_BuildingObjectivePlot>(), 1));
  EXPECT_EQ(on_plots(), 0);
}

}  // namespace
}  // namespace game::test
