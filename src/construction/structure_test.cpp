// The commander's repair of a finished structure by hand: the right click that starts it, the
// tick that adds a hit point five times a second while he or a builder stands by, and its end.
#include "construction/structure.h"

#include <cmath>
#include <string>
#include <vector>

#include "construction/construction_test_support.h"
#include "economy/farm.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "game/globals.h"
#include "player/player.h"
#include "settlers/trades.h"

namespace game::test {
namespace {

class HandRepairTest : public GameTest {
 protected:
  /// A structure of `object` with its corner at (x, y), `missing` hit points short of full.
  static obj_Structure& damaged(const std::string& object, double x, double y, double missing) {
    auto& s = *eng::as<obj_Structure>(eng::instance_create(x, y, eng::objects().find(object)));
    s.hp = s.startHealth - missing;
    return s;
  }
  /// The steps, counted from the last, at which the structure gained a hit point, until it is
  /// no longer under repair (at most `max_steps`). Each gain must be exactly one point.
  static std::vector<int> gains_until_idle(const obj_Structure& s, int max_steps = 2000) {
    std::vector<int> gaps;
    int since = 0;
    for (int i = 0; i < max_steps && eng::is_true(s.beingThresked); ++i) {
      const double before = s.hp;
      step();
      ++since;
      if (s.hp != before) {
        EXPECT_EQ(s.hp, before + 1);
        gaps.push_back(since);
        since = 0;
      }
    }
    return gaps;
  }
  static bool in_building_pose(const obj_Player& p) {
    return p.sprite_index == eng::asset_get_index("spr_PlayerBuilding") &&
           eng::real_eq(p.image_speed, 0.25);
  }
  static bool walking_still(const obj_Player& p) {
    return p.sprite_index == p.sprite_walking && eng::real_eq(p.image_speed, 0) &&
           eng::real_eq(p.image_index, 0);
  }
};

TEST_F(HandRepairTest, TheCommandersRightClickRepairsAPointEverySixStepsToFullHealth) {
  struct Case {
    const char* object;
    double missing;
  };
  // A wall, a worker home, and an undamaged wall, whose first tick only lets him go.
  for (const Case c : {Case{"obj_Wall", 10}, {"obj_LumberCamp", 7}, {"obj_Wall", 0}}) {
    SCOPED_TRACE(std::string(c.object) + " missing " + std::to_string(c.missing));
    obj_Player& p = start_building(0, 0);
    obj_Structure& s = damaged(c.object, kHomeX + 20, kHomeY - 16, c.missing);
    // The click's two steps fall between two ticks.
    do step();
    while (!eng::real_eq(std::fmod(controller().frameCount, 6), 1));
    const double full = s.startHealth;
    right_click(s.id);
    EXPECT_EQ(s.beingThresked, 1);
    EXPECT_EQ(controller().playerMode, 8);
    EXPECT_EQ(p.target, s.id);
    EXPECT_TRUE(in_building_pose(p));
    EXPECT_EQ(s.hp, full - c.missing);
    const std::vector<int> gaps = gains_until_idle(s);
    EXPECT_EQ(gaps.size(), c.missing);
    for (size_t i = 1; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], 6) << i;
    EXPECT_EQ(s.hp, full);
    EXPECT_EQ(s.beingThresked, 0);
    EXPECT_EQ(s.isTargeted, 0);
    EXPECT_EQ(controller().playerMode, 0);
    EXPECT_TRUE(walking_still(p));
    step(30);
    EXPECT_EQ(s.hp, full) << "full health ends the repair";
    fresh();
  }
}

TEST_F(HandRepairTest, OutOfReachTheClickIsRefusedWithTheTooFarSound) {
  obj_Player& p = start_building(0, 0);
  // Sixteen pixels past the wall's width from its middle, and his box beyond that.
  obj_Structure& s = damaged("obj_Wall", kHomeX + 50, kHomeY - 16, 10);
  step();
  right_click(s.id);
  EXPECT_TRUE(playing("sfx_TooFar"));
  EXPECT_EQ(s.beingThresked, 0);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_NE(p.target, s.id);
  const double hp = s.hp;
  step(30);
  EXPECT_EQ(s.hp, hp);
}

// The reach is a disc of the structure's width and 16 pixels more around its middle, edge
// included, tested against his box.
TEST_F(HandRepairTest, TheReachIsTheWidthAndSixteenPixelsFromTheMiddle) {
  struct Case {
    const char* object;
    double beyond;  ///< pixels from the reach's edge to his box
    bool reached;
  };
  for (const Case c : {Case{"obj_Wall", 0, true}, {"obj_Wall", 1, false},
                       {"obj_LumberCamp", 0, true}, {"obj_LumberCamp", 1, false}}) {
    SCOPED_TRACE(std::string(c.object) + " beyond " + std::to_string(c.beyond));
    const obj_Player& p = start_building(0, 0);
    obj_Structure& s = damaged(c.object, 0, 0, 10);
    const double w = s.sprite_width(), h = s.sprite_height();
    s.x = p.bbox_right() + w + 16 + c.beyond - w / 2;
    s.y = p.y - h / 2;
    step();
    right_click(s.id);
    EXPECT_EQ(s.beingThresked, c.reached ? 1 : 0);
    EXPECT_EQ(playing("sfx_TooFar"), !c.reached);
    fresh();
  }
}

TEST_F(HandRepairTest, HeLeavesHisPlotForTheStructureButAStructureUnderRepairIgnoresTheClick) {
  obj_Player& p = start_building(0, 0);
  const eng::InstanceId plot = eng::instance_create<obj_Plot>(kHomeX - 48, kHomeY - 16);
  obj_Structure& wall = damaged("obj_Wall", kHomeX + 20, kHomeY - 16, 10);
  obj_Structure& other = damaged("obj_Wall", kHomeX - 16, kHomeY + 20, 10);
  step();
  right_click(plot);
  ASSERT_EQ(eng::get(plot, &obj_Plot::beingThresked, 0.0), 1);
  right_click(wall.id);
  EXPECT_EQ(eng::get(plot, &obj_Plot::beingThresked, 1.0), 0);
  EXPECT_EQ(wall.beingThresked, 1);
  EXPECT_EQ(p.target, wall.id);
  other.beingThresked = 1;  // a repair already under way there
  right_click(other.id);
  EXPECT_EQ(p.target, wall.id);
  EXPECT_EQ(wall.beingThresked, 1);
  EXPECT_FALSE(playing("sfx_TooFar"));
}

TEST_F(HandRepairTest, ABuilderStandingByKeepsTheRepairGoingAfterTheCommanderHasWalkedAway) {
  obj_Player& p = start_building(0, 0);
  obj_Structure& s = damaged("obj_Wall", kHomeX + 20, kHomeY - 16, 40);
  const eng::InstanceId plot = eng::instance_create<obj_Plot>(kHomeX - 48, kHomeY - 16);
  obj_PlayerNPC& builder = *eng::as<obj_PlayerNPC>(eng::instance_create<obj_Builder>(s.x, s.y));
  step();
  builder.drop_states();  // it stands beside the wall, off its walk out
  builder.path_end();
  builder.x = s.x + 48;
  builder.y = s.y + 16;
  right_click(s.id);
  ASSERT_EQ(s.beingThresked, 1);
  // Both stand by: still one point a tick.
  double hp = s.hp;
  step(60);
  EXPECT_EQ(s.hp, hp + 10);
  // He turns to the plot beside him, which leaves the wall's repair on, and walks away from
  // both; walking ends only his work on the plot.
  right_click(plot);
  ASSERT_EQ(p.target, plot);
  hold('S');
  step(60);
  let_go('S');
  step();
  ASSERT_GT(eng::point_distance(p.x, p.y, s.x + 16, s.y + 16), 100);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(eng::get(plot, &obj_Plot::beingThresked, 1.0), 0);
  ASSERT_EQ(s.beingThresked, 1);
  hp = s.hp;
  step(60);
  EXPECT_EQ(s.hp, hp + 10);
  // Paused, nothing ticks.
  global.Paused = 1;
  hp = s.hp;
  step(30);
  EXPECT_EQ(s.hp, hp);
  global.Paused = 0;
  // The builder goes too: the next tick stops the repair.
  builder.x = s.x + 400;
  step(6);
  EXPECT_EQ(s.beingThresked, 0);
  EXPECT_EQ(s.isTargeted, 0);
  hp = s.hp;
  step(30);
  EXPECT_EQ(s.hp, hp);
}

TEST_F(HandRepairTest, WalkingAwayFromTheStructureHeWorksEndsItsRepair) {
  obj_Player& p = start_building(0, 0);
  obj_Structure& s = damaged("obj_Wall", kHomeX + 20, kHomeY - 16, 40);
  step();
  right_click(s.id);
  ASSERT_EQ(s.beingThresked, 1);
  hold('S');
  step();
  let_go('S');
  EXPECT_EQ(s.beingThresked, 0);
  EXPECT_EQ(p.target, eng::noone);
  EXPECT_EQ(controller().playerMode, 0);
}

TEST_F(HandRepairTest, WithNoOneLeftByTheStructureTheTickLetsHisWorkModeGo) {
  obj_Player& p = start_building(0, 0);
  obj_Structure& s = damaged("obj_Wall", kHomeX + 20, kHomeY - 16, 40);
  step();
  right_click(s.id);
  ASSERT_EQ(controller().playerMode, 8);
  p.alarm[6] = -1;  // his own gather tick stays still: only the wall's tick is seen here
  p.x = s.x + 300;
  step(6);
  EXPECT_EQ(s.beingThresked, 0);
  EXPECT_EQ(controller().playerMode, 0);
}

TEST_F(HandRepairTest, AFarmsRightClickReapsAndAFarmIsNeverRepaired) {
  obj_Player& p = start_building(0, 0);
  auto& farm = *eng::as<obj_Farm>(eng::instance_create<obj_Farm>(kHomeX + 20, kHomeY - 16));
  farm.image_index = 4;
  farm.alarm[0] = -1;
  farm.startHealth = 5;  // damaged, though a farm has a single hit point
  step();
  right_click(farm.id);
  EXPECT_EQ(controller().playerMode, 4);
  EXPECT_EQ(p.sprite_index, eng::asset_get_index("spr_PlayerGathering"));
  EXPECT_EQ(farm.beingThresked, 1);
  step(30);
  EXPECT_EQ(farm.hp, 1);
  // Out of the repair's reach a farm's click says nothing either.
  p.x = farm.x + 300;
  right_click(farm.id);
  EXPECT_FALSE(playing("sfx_TooFar"));
}

// Every kind whose own step runs the structure parent's is repaired; the barricade and the
// ascension portal, whose steps do not, never are.
TEST_F(HandRepairTest, EachKindRunsTheRepairTickOnlyWhereItsStepRunsTheParents) {
  struct Case {
    const char* object;
    bool repaired;
  };
  for (const Case c : {Case{"obj_Wall", true},
                       {"obj_MarbleWall", true},
                       {"obj_Granary", true},
                       {"obj_Wharf", true},
                       {"obj_Barracks", true},
                       {"obj_TownHall", true},
                       {"obj_Forge", true},
                       {"obj_Armory", true},
                       {"obj_StreetLamp", true},
                       {"obj_HealingFountain", true},
                       {"obj_Teleporter", true},
                       {"obj_Transporter", true},
                       {"obj_Searchlight", true},
                       {"obj_Barrel", true},
                       {"obj_HiddenSpikes", true},
                       {"obj_AutoTurret", true},
                       {"obj_DefensiveTent", true},
                       {"obj_PlayerSoldierProp", true},
                       {"obj_PDestructableRubble", false},
                       {"obj_AscensionPortal", false}}) {
    SCOPED_TRACE(c.object);
    start_building(0, 0);
    obj_Structure& s = damaged(c.object, kHomeX - 8, kHomeY - 8, 2);
    s.beingThresked = 1;  // as the commander's click leaves it
    const double hp = s.hp;
    step(12);
    EXPECT_EQ(s.hp, c.repaired ? hp + 2 : hp);
    fresh();
  }
}

}  // namespace
}  // namespace game::test
