// The destination zones: the commander walking in reaches every objective waiting for the zone,
// and a zone nobody waits for stays where it is.
#include "mission_scripting/destination_objective.h"

#include "missions/objective.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

class DestinationZoneTest : public GameTest {
 protected:
  static obj_ObjectiveUnit& waiting_for(double destination) {
    auto& o = *eng::as<obj_ObjectiveUnit>(eng::instance_create<obj_ObjectiveUnit>(0, 0));
    o.type = kObjDestination;
    o.destination = destination;
    return o;
  }
  static int zones() {
    return eng::instance_number(eng::object_index_of<obj_destination_objective>());
  }
  // The commander walks right, into the middle of the zone ahead of him, and stops there.
  void walk_in() {
    hold('D');
    step(30);
    let_go('D');
    step();
  }
};

TEST_F(DestinationZoneTest, WalkingInReachesEveryObjectiveWaitingForItAndTakesTheZoneAway) {
  eng::PlacedInstance zone = at("obj_destination_objective", 464, 384);
  zone.fields.emplace_back("destinationId", 2.0);
  start_commander(400, 400, {zone});
  obj_ObjectiveUnit& a = waiting_for(2);
  obj_ObjectiveUnit& b = waiting_for(2);
  obj_ObjectiveUnit& other = waiting_for(1);
  walk_in();
  EXPECT_EQ(a.destination, -2);
  EXPECT_EQ(b.destination, -2);
  EXPECT_EQ(other.destination, 1) << "another zone's objective still waits";
  EXPECT_EQ(zones(), 0);
  step(40);
  EXPECT_EQ(a.complete, 1);
  EXPECT_EQ(other.complete, 0);
}

TEST_F(DestinationZoneTest, AZoneNoObjectiveWaitsForStays) {
  start_commander(400, 400, {at("obj_destination_objective", 464, 384)});
  EXPECT_EQ(eng::first<obj_destination_objective>()->destinationId, 1) << "the zone's default";
  obj_ObjectiveUnit& other = waiting_for(3);
  walk_in();
  EXPECT_EQ(zones(), 1);
  EXPECT_EQ(other.destination, 3);
  // An objective that comes later is reached while he still stands in the zone.
  obj_ObjectiveUnit& later = waiting_for(1);
  step();
  EXPECT_EQ(later.destination, -2);
  EXPECT_EQ(zones(), 0);
}

}  // namespace
}  // namespace game::test
