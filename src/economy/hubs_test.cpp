// The resource hubs: income from level 3 only, the homes' trades and strengths, the description,
// the demolish click and what goes with a destroyed home.
#include "economy/hubs.h"

#include "construction/upgrades.h"
#include "economy/wharf.h"
#include "engine/ds.h"
#include "game/stock.h"
#include "hud/text_emitter.h"
#include "lighting/lights.h"
#include "player/player.h"
#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

// Starts a commander on a map holding the wanted homes, then changes a home's fields, calls
// upgrades or handlers directly and steps the game, and reads the homes, the stock and the
// floating text. The homes are placed by object name and fetched by type. The upgrades run through
// scr_perform_structure_upgrade and no click is simulated, so a scene sets up only the state it is
// about.
class HubTest : public SettlerTest {
 protected:
  static void set_stock(double gold, double wood, double food) {
    // Adds the difference between the wanted and the present amount, so the stock lands on the
    // target whatever the commander started with: from 200 gold to 0 it adds -200.
    add_to_stock("gold", gold - stock("gold"));
    add_to_stock("wood", wood - stock("wood"));
    add_to_stock("food", food - stock("food"));
  }
};

TEST_F(HubTest, IncomeIsPaidFromLevelThreeOnlyWithOrWithoutWorkersAndAsleep) {
  start_commander(200, 200, {at("obj_MiningCamp", 800, 800), at("obj_Granary", 1100, 800)});
  auto& camp = the<obj_MiningCamp>();
  auto& granary = the<obj_Granary>();
  set_stock(0, 0, 0);
  // Two whole income periods at the hub's default of 600 steps, so a payment at level 1 would show
  // up.
  step(600 * 2);
  EXPECT_EQ(stock("gold"), 0);  // level 1
  scr_perform_structure_upgrade(camp.id);
  scr_perform_structure_upgrade(granary.id);
  EXPECT_EQ(granary.level, 2);  // the granary stops at 2
  step(600);
  EXPECT_EQ(stock("gold"), 0);  // level 2
  scr_perform_structure_upgrade(camp.id);
  ASSERT_EQ(camp.level, 3);
  camp.sleeping = 1;
  // The gold is read again here, so the check rests on the 30 of one income tick and not on what
  // the upgrades did to the stock.
  const double before = stock("gold");
  step(600);
  EXPECT_EQ(stock("gold"), before + 30);
  // The granary's income would be food, but it never got past level 2, so nothing has come in.
  EXPECT_EQ(stock("food"), 0);
  const auto* text = eng::as<obj_TextEmitter>(camp.textEmitter);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "30");
  EXPECT_EQ(text->resource, "gold");
  EXPECT_EQ(text->xstart, camp.x + 16);
  camp.resType = "stone";  // not a stock's resource: the text shows, nothing is paid
  step(600);
  EXPECT_EQ(stock("gold"), before + 30);
}

TEST_F(HubTest, EachHomeTakesItsTradesValuesAndGrowsWithItsUpgrades) {
  start_commander(200, 200,
                  {at("obj_MiningCamp", 805, 810), at("obj_Granary", 1100, 800),
                   at("obj_Workshop", 1300, 800), at("obj_LumberCamp", 800, 1100),
                   at("obj_Wharf", 1100, 1100)});
  auto& camp = the<obj_MiningCamp>();
  EXPECT_EQ(camp.x, 800);  // snapped to the grid
  EXPECT_EQ(camp.y, 800);
  EXPECT_EQ(camp.title, "Mining Camp");
  EXPECT_EQ(camp.recruitBtnControl, "btnRecruitMiner");
  EXPECT_EQ(camp.maxLevel, 3);
  EXPECT_EQ(camp.hp, 75);
  scr_perform_structure_upgrade(camp.id);
  // Half as strong again is 75 * 1.5 = 112.5, rounded up to 113.
  EXPECT_EQ(camp.hp, 113);
  EXPECT_EQ(camp.maxWorkers, 5);
  EXPECT_EQ(camp.upgradeGoldCost, 300);
  scr_perform_structure_upgrade(camp.id);
  // The second upgrade starts from the rounded 113: 113 * 1.5 = 169.5, so 170. Starting from 112.5
  // would have given 169.
  EXPECT_EQ(camp.hp, 170);
  EXPECT_EQ(camp.maxWorkers, 7);
  EXPECT_EQ(camp.upgradeGoldCost, 300);  // the last level keeps its price
  const auto& granary = the<obj_Granary>();
  EXPECT_EQ(granary.hp, 200);
  EXPECT_EQ(granary.resType, "food");
  EXPECT_EQ(granary.recruitBtnIcon, eng::asset_get_index("spr_FarmerWalk02"));
  EXPECT_EQ(the<obj_Workshop>().resType, "wood");
  EXPECT_EQ(the<obj_Wharf>().resType, "food");
  EXPECT_EQ(the<obj_LumberCamp>().effectRadius, 160);
  EXPECT_EQ(the<obj_Wharf>().trainsUnit, "fishermen");
}

TEST_F(HubTest, TheDescriptionCountsTheWorkersAndShowsTheUpgradePriceBelowLevelTwo) {
  start_commander(200, 200, {at("obj_Granary", 1100, 800), at("obj_LumberCamp", 800, 1100)});
  auto& granary = the<obj_Granary>();
  // Made-up ids will do, because the description counts the list's entries: two of the default
  // three places read as 2/3.
  eng::ds_list_add(granary.workerList, 12345.0);
  eng::ds_list_add(granary.workerList, 12346.0);
  step();
  EXPECT_EQ(granary.desc,
            "Trains farmers (2/3)#Cost: 25 Gold, 50 Wood#Upgrade cost: 150 Gold, 300 Wood");
  eng::ds_list_clear(granary.workerList);
  auto& camp = the<obj_LumberCamp>();
  scr_perform_structure_upgrade(camp.id);
  step();
  // At level 2 the places have grown from 3 to 5 and the line with the upgrade price is gone,
  // although the camp can still reach level 3.
  EXPECT_EQ(camp.desc, "Trains lumberjacks (0/5)#Cost: 25 Gold, 50 Wood");
}

TEST_F(HubTest, TheLightComesOnAndGoesWithTheHomeLikeItsBlocker) {
  start_commander(200, 200, {at("obj_LumberCamp", 800, 800)});
  auto& camp = the<obj_LumberCamp>();
  // The ids are copied while the camp stands. The step below destroys it, and after that its
  // fields must not be read through the reference.
  const eng::InstanceId home = camp.id, light = camp.light, blocker = camp.buildingBlocker;
  ASSERT_TRUE(eng::instance_exists(light));
  EXPECT_EQ(eng::as<obj_Light>(light)->fogMod, 0.5);
  camp.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(home));
  EXPECT_FALSE(eng::instance_exists(light));
  EXPECT_FALSE(eng::instance_exists(blocker));
}

TEST_F(HubTest, TheDemolishClickSparesTheGranaryAndWorkshopOnly) {
  start_commander(200, 200,
                  {at("obj_Granary", 600, 200), at("obj_Workshop", 600, 400),
                   at("obj_MiningCamp", 600, 600)});
  // Puts the commander in demolish mode; the release handler is then called directly, without a
  // mouse.
  the<obj_Player>().buildDelete = 1;
  const eng::InstanceId granary = the<obj_Granary>().id, workshop = the<obj_Workshop>().id,
                        camp = the<obj_MiningCamp>().id;
  for (eng::InstanceId home : {granary, workshop, camp}) {
    // The call goes through the base type, so each home's own override decides. The granary and
    // the workshop override it with an empty body, while the mining camp inherits the handler that
    // demolishes.
    eng::as<obj_Structure>(home)->left_released();
  }
  EXPECT_TRUE(eng::instance_exists(granary));
  EXPECT_TRUE(eng::instance_exists(workshop));
  EXPECT_FALSE(eng::instance_exists(camp));
}

}  // namespace
}  // namespace game::test
