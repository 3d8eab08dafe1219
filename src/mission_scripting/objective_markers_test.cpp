// The objectives' markers: a destination only goes once an objective waited for it, and a plot is
// counted while a disabler stands on it.
#include "mission_scripting/objective_markers.h"

#include "defences/defences.h"
#include "missions/mission_room_test_support.h"

namespace game::test {
namespace {

class ObjectiveMarkersTest : public MissionRoomTest {};

TEST_F(ObjectiveMarkersTest, ADestinationNoObjectiveWaitsForStaysWhenReached) {
  start_mission_room("rm_GameTest", 320, 320,
                     {with_field(at("obj_destination_objective", 480, 304), "destinationId", 2.0)});
  step(2);  // the room without a script is won; its objectives are now the test's own
  auto& elsewhere = *eng::as<obj_ObjectiveUnit>(eng::instance_create<obj_ObjectiveUnit>(0, 0));
  elsewhere.type = kObjDestination;
  elsewhere.destination = 1;
  ASSERT_TRUE(walk_to(496, 320));
  step();
  EXPECT_NE(eng::first<obj_destination_objective>(), nullptr);
  EXPECT_EQ(elsewhere.destination, 1);
  elsewhere.destination = 2;
  step();
  EXPECT_EQ(eng::first<obj_destination_objective>(), nullptr);
  EXPECT_EQ(elsewhere.destination, -2);
}

TEST_F(ObjectiveMarkersTest, APlotCountsWhileItsDisablerStandsAndTakesItsCountAlong) {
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
