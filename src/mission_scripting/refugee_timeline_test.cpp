// The refugee timeline over one thirty-minute cycle: the refugee groups and the Zezeru battalions
// by the three roads, more battalions as the dawns go by, and every battalion sent to attack.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/battalion_recipes.h"
#include "engine/ds.h"
#include "game/globals.h"
#include "missions/campaign_test_support.h"
#include "missions/level_stage.h"
#include "settlers/refugee.h"

namespace game::test {
namespace {

// The three roads of the exodus in the order the timeline counts them.
constexpr double kRoads[3][2] = {{1984, 160}, {1536, 1984}, {32, 640}};

class RefugeeTimelineTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    std::vector<eng::PlacedInstance> rest;
    for (const auto& r : kRoads) rest.push_back(at("obj_RefugeeSpawner", r[0], r[1]));
    rest.push_back(at("obj_RefugeeGatherPoint", 864, 640));
    start_campaign("rm_P02M01", std::move(rest));
    scr_level_stage(panel(), 3);
    refugees_ = objectives()[0];
    step();
  }

  /// The road (0 to 2) an instance made at (x, y) came by.
  static int road_of(double x, double y) {
    for (int r = 0; r < 3; ++r)
      if (std::abs(x - kRoads[r][0]) <= 20 && std::abs(y - kRoads[r][1]) <= 20) return r;
    return -1;
  }

  struct Cycle {
    std::vector<int> groups;           ///< the road of each refugee group, in order
    std::array<int, 3> battalions{};   ///< Zezeru battalions sent by each road
    bool every_battalion_attacks = true;  ///< after each moment that orders it
  };

  /// Plays every moment of a cycle (the position moved to each in turn, the cycle's end last)
  /// and sorts what came by road.
  Cycle play_cycle() {
    static const double kMomentSteps[] = {1800,  2100,  3000,  3300,  11000, 11300, 14000, 14300,
                                          21800, 22000, 26500, 26800, 35000, 35500, 35600, 44000,
                                          44200, 46500, 46700, 48000, 48200, 54000};
    Cycle out;
    std::set<eng::InstanceId> seen;
    eng::each<obj_Battalion>([&](obj_Battalion& b) { seen.insert(b.id); });
    eng::each<obj_Refugee>([&](obj_Refugee& r) { seen.insert(r.id); });
    for (double moment : kMomentSteps) {
      refugees_->timeline_position = moment;
      step();
      std::vector<int> refugee_roads;  // in creation order, three to a group
      eng::each<obj_Refugee>([&](obj_Refugee& r) {
        if (seen.insert(r.id).second) refugee_roads.push_back(road_of(r.xstart, r.ystart));
      });
      for (size_t g = 0; g + 2 < refugee_roads.size(); g += 3) out.groups.push_back(refugee_roads[g]);
      bool sent = false;
      eng::each<obj_Battalion>([&](obj_Battalion& b) {
        if (!seen.insert(b.id).second || eng::ds_list_size(b.unitList) == 0) return;
        // A battalion is made at the room's corner; its units stand where it was sent from.
        const auto* lead = eng::find_instance(
            static_cast<eng::InstanceId>(eng::ds_list_find_value(b.unitList, 0).real()));
        const int r = lead ? road_of(lead->xstart, lead->ystart) : -1;
        if (r >= 0) ++out.battalions[static_cast<size_t>(r)];
        sent = true;
      });
      if (sent)
        eng::each<obj_Battalion>([&](obj_Battalion& b) {
          out.every_battalion_attacks = out.every_battalion_attacks && b.state == 1;
        });
    }
    return out;
  }

  obj_ObjectiveUnit* refugees_ = nullptr;
};

TEST_F(RefugeeTimelineTest, OneCycleBringsThirteenGroupsAndMoreBattalionsAsTheDawnsPass) {
  const std::vector<int> group_roads{0, 2, 1, 2, 0, 1, 1, 2, 0, 2, 1, 2, 1};
  struct Case {
    double dawns;
    std::array<int, 3> battalions;  // north, south, west
  };
  // Every later battalion waits for more dawns than the mission's third stage starts on (two);
  // the first comes after the third dawn, the last after the ninth. Two of them ask for a fourth
  // and a sixth road, which falls back to the northern one.
  const Case cases[] = {
      {2, {5, 8, 8}},
      {3, {6, 8, 8}},
      {4, {7, 9, 8}},
      {5, {9, 9, 9}},
      {6, {9, 9, 10}},
      {7, {12, 12, 13}},
      {9, {12, 13, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dawns);
    global.Level = c.dawns;
    const Cycle cycle = play_cycle();
    EXPECT_EQ(cycle.groups, group_roads);
    EXPECT_EQ(cycle.battalions, c.battalions);
    EXPECT_TRUE(cycle.every_battalion_attacks);
    EXPECT_LT(refugees_->timeline_position, 2) << "the thirtieth minute starts the cycle again";
  }
}

TEST_F(RefugeeTimelineTest, AnOrderToAttackWakesTheIdleBattalionsAlreadyOnTheMap) {
  global.Level = 0;
  const eng::InstanceId idle = scr_create_zezeru_battalion(1000, 1800, 1, 0);
  ASSERT_EQ(eng::get(idle, &obj_Battalion::state, -1.0), 0);
  refugees_->timeline_position = 1800;  // a refugee group alone orders nothing
  step();
  EXPECT_EQ(eng::get(idle, &obj_Battalion::state, -1.0), 0);
  refugees_->timeline_position = 2100;  // the first order, with no battalion of its own
  step();
  EXPECT_EQ(eng::get(idle, &obj_Battalion::state, -1.0), 1);
}

}  // namespace
}  // namespace game::test
