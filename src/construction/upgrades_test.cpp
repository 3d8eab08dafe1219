// Upgrades through the info box's button, the kinds' effects and last levels, the count of
// upgraded structures; repair for gold and wood, sleep, and a tower pulse's damage.
#include "construction/upgrades.h"

#include <cmath>

#include "construction/construction_test_support.h"
#include "construction/repair.h"
#include "defences/auto_turret.h"
#include "defences/lamps.h"
#include "defences/portal_disabler.h"
#include "defences/wall.h"
#include "economy/hubs.h"
#include "economy/wharf.h"
#include "engine/ds.h"
#include "engine/random.h"
#include "game/globals.h"
#include "hud/info_box.h"
#include "player/area_effects.h"
#include "settlers/homes.h"

namespace game::test {
namespace {

class UpgradeTest : public GameTest {
 protected:
  template <class T>
  static T& make(double x = 640, double y = 320) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
};

TEST_F(UpgradeTest, TheUpgradeButtonPaysTheWallsPriceAndTheNextOneDoubles) {
  start_building(100, 100);
  auto& wall = make<obj_Wall>();
  const eng::InstanceId button = give_upgrade_button(wall);
  left_click(button);
  EXPECT_EQ(stock("wood"), 70);  // 30 wood, no gold, paid when ordered
  EXPECT_EQ(stock("gold"), 100);
  left_click(button);  // one upgrade at a time: a second order is ignored
  EXPECT_EQ(stock("wood"), 70);
  step(896);
  EXPECT_EQ(wall.level, 1);
  step();
  EXPECT_EQ(wall.level, 2);
  EXPECT_TRUE(playing("sfx_Upgrade"));
  EXPECT_EQ(wall.upgradeWoodCost, 60);
  EXPECT_EQ(wall.upgradeGoldCost, 0);
  EXPECT_EQ(eng::get(button, &obj_Btn::hoverWoodCost, 0.0), 60);  // the tooltip's new price
  EXPECT_EQ(wall.startHealth, 100);
  EXPECT_EQ(wall.hp, 100);
  EXPECT_EQ(wall.sprite_index, eng::asset_get_index("spr_WallUpgraded"));
  EXPECT_EQ(wall.title, "Reinforced Wall");
  EXPECT_EQ(wall.desc, "Improved defensive structure#Upgrade Cost: 60 wood");

  set_stock(100, 59);  // a wood short
  upgrade_through(button);
  step();
  EXPECT_EQ(wall.level, 2);
  EXPECT_EQ(stock("wood"), 59);
  set_stock(100, 60);
  left_click(button);
  step(100);
  right_click(button);  // taken back: the price comes back and nothing is made
  EXPECT_EQ(stock("wood"), 60);
  step(900);
  EXPECT_EQ(wall.level, 2);
  upgrade_through(button);
  step();
  EXPECT_EQ(wall.level, 3);
  EXPECT_EQ(wall.startHealth, 200);
  EXPECT_EQ(wall.title, "Extra  Reinforced Wall");
  EXPECT_EQ(wall.desc, "Superbly improved defensive structure");
  EXPECT_EQ(wall.sprite_index, eng::asset_get_index("spr_WallUpgradedThree"));
  EXPECT_EQ(wall.upgradeWoodCost, 60);  // the last level keeps the last price
  EXPECT_FALSE(eng::instance_exists(button));
  const auto& box = *eng::as<obj_SelectedInfoBox>(wall.infoBox);
  EXPECT_EQ(eng::ds_list_size(box.btnlist), 0);
  EXPECT_EQ(eng::ds_list_size(box.commonBtnList), 0);
  set_stock(1000, 1000);
  press_button("btnUpgradeStructure", wall.infoBox);  // past the last level: nothing
  EXPECT_EQ(wall.level, 3);
  EXPECT_EQ(stock("wood"), 1000);
}

TEST_F(UpgradeTest, EachKindTakesItsOwnScriptAndStrengthToItsLastLevel) {
  start_building(0, 0);
  struct Case {
    eng::InstanceId id;
    std::vector<double> health;  ///< startHealth after each upgrade
  };
  auto& turret = make<obj_AutoTurret>();
  auto& disabler = make<obj_PortalDisabler>(700, 320);
  disabler.startHealth = disabler.hp = 50;
  auto& barracks = make<obj_Barracks>(800, 320);
  barracks.startHealth = barracks.hp = 50;
  auto& granary = make<obj_Granary>(1000, 320);
  granary.startHealth = granary.hp = 50;
  auto& hall = make<obj_TownHall>(1200, 320);
  hall.startHealth = hall.hp = 50;
  const Case cases[] = {{turret.id, {75}},
                        {disabler.id, {75, 113, 170}},
                        {barracks.id, {100}},
                        {granary.id, {75}},
                        {hall.id, {100}}};
  for (const Case& c : cases) {
    auto& s = *eng::as<obj_Structure>(c.id);
    SCOPED_TRACE(eng::object_get_name(s.object_index));
    for (double h : c.health) {
      ASSERT_LT(s.level, s.maxLevel);
      scr_perform_structure_upgrade(c.id);
      EXPECT_EQ(s.startHealth, h);
      EXPECT_EQ(s.hp, h);
    }
    EXPECT_EQ(s.level, s.maxLevel);
  }
  EXPECT_EQ(disabler.disableRange, 25);
  EXPECT_EQ(disabler.title, "Extra  Reinforced Portal Disabler");  // level 4 adds no third prefix
  EXPECT_EQ(disabler.sprite_index, eng::asset_get_index("spr_PortalDisablerUpgraded3"));
  EXPECT_EQ(disabler.upgradeGoldCost, 1200);  // doubled twice, kept at the last level
  EXPECT_EQ(barracks.maxWorkers, 5);
  EXPECT_EQ(barracks.sprite_index, eng::asset_get_index("spr_BarracksUpgraded"));
  EXPECT_EQ(granary.maxWorkers, 5);
  auto& wharf = make<obj_Wharf>(1400, 320);
  scr_perform_structure_upgrade(wharf.id);
  EXPECT_EQ(wharf.effectRadius, 256);  // the fish around it come back from further off
  EXPECT_EQ(granary.image_index, 1);
  EXPECT_EQ(hall.sprite_index, eng::asset_get_index("spr_TownHallUpgraded"));
  EXPECT_EQ(hall.desc, "Improved and armed town hall");
  // The shelter's step is the town hall's alone: the wider hall keeps its level and strength.
  auto& wide = make<obj_TownHallRiverwatch>(1600, 320);
  scr_perform_structure_upgrade(wide.id);
  EXPECT_EQ(wide.level, 1);
  EXPECT_EQ(wide.hp, 1000);
  EXPECT_EQ(wide.sprite_index, eng::asset_get_index("spr_TownHallRiverwatch"));
}

// Whatever sells an upgrade has one: every kind of structure whose box shows the upgrade button
// rises a level when the upgrade is made, and the wider town hall, which has none, sells none
// and takes no order for one.
TEST_F(UpgradeTest, EveryKindThatSellsAnUpgradeRisesALevelWithIt) {
  start_building(10000, 10000);
  const auto& reg = eng::objects();
  const eng::ObjectIndex structure = eng::object_index_of<obj_Structure>();
  int selling = 0;
  // The hubs' parent shows its children's button, but no room places it and nothing builds it.
  const eng::ObjectIndex hub_parent = eng::object_index_of<obj_PlayerResourceHub>();
  for (eng::ObjectIndex kind = 0; kind < reg.size(); ++kind) {
    if (!reg.info(kind) || !reg.is_same_or_child(kind, structure) || kind == hub_parent) continue;
    SCOPED_TRACE(eng::object_get_name(kind));
    auto* s = eng::as<obj_Structure>(eng::instance_create(640, 320, kind));
    if (!s) continue;  // gone at once
    const auto* box = eng::as<obj_SelectedInfoBox>(s->infoBox);
    if (box && scr_info_box_button(box->btnUpgrade)) {
      ++selling;
      EXPECT_LT(s->level, s->maxLevel) << "a button with nothing left to sell";
      const double level = s->level;
      scr_perform_structure_upgrade(s->id);
      EXPECT_EQ(s->level, level + 1) << "sold, and nothing happens";
    }
    eng::instance_destroy(s->id);
  }
  EXPECT_GT(selling, 0);
  auto& wide = make<obj_TownHallRiverwatch>(1600, 320);
  press_button("btnUpgradeStructure", wide.infoBox);
  EXPECT_EQ(stock("gold"), 10000);
  EXPECT_EQ(stock("wood"), 10000);
}

TEST_F(UpgradeTest, AKindWithNoUpgradeOfItsOwnKeepsItsLevelButItsPriceDoubles) {
  start_building(0, 0);
  auto& lamp = make<obj_StreetLamp>();
  lamp.upgradeGoldCost = 10;
  lamp.upgradeWoodCost = 20;
  scr_perform_structure_upgrade(lamp.id);
  EXPECT_EQ(lamp.level, 1);
  EXPECT_EQ(lamp.title, "Street Lamp");  // no prefix at level 1
  EXPECT_EQ(lamp.upgradeGoldCost, 20);
  EXPECT_EQ(lamp.upgradeWoodCost, 40);
}

TEST_F(UpgradeTest, UpgradedStructuresAreCountedAboveLevelOne) {
  start_building(0, 0);
  EXPECT_EQ(scr_count_upgraded_structures(eng::object_index_of<obj_Wall>()), 0);
  for (int level = 1; level <= 3; ++level) {
    auto& w = make<obj_Wall>(320 + 64 * level, 320);
    for (int i = 1; i < level; ++i) scr_perform_structure_upgrade(w.id);
  }
  EXPECT_EQ(scr_count_upgraded_structures(eng::object_index_of<obj_Wall>()), 2);
}

TEST_F(UpgradeTest, RepairCostsAGoldAndAWoodForEachMissingHitPoint) {
  start_building(100, 25);
  auto& wall = make<obj_Wall>();
  wall.hp = 20;
  press_button("btnRepairStructure", wall.infoBox);
  EXPECT_EQ(wall.hp, 20);  // 30 wood wanted, 25 held
  EXPECT_TRUE(playing("sfx_CantBuild"));
  EXPECT_EQ(stock("gold"), 100);
  set_stock(100, 30);
  press_button("btnRepairStructure", wall.infoBox);
  EXPECT_EQ(wall.hp, 50);
  EXPECT_EQ(stock("gold"), 70);
  EXPECT_EQ(stock("wood"), 0);
  EXPECT_TRUE(playing("sfx_Build"));
  std::vector<std::pair<std::string, double>> texts;
  eng::each<obj_TextEmitter>([&](obj_TextEmitter& t) {
    if (t.text == "30") texts.push_back({t.resource, t.color});
  });
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], std::make_pair(std::string("wood"), 255.0));
  EXPECT_EQ(texts[1], std::make_pair(std::string("gold"), 255.0));

  fresh();
  start_building(1000, 1000);
  auto& whole = make<obj_Wall>();
  scr_repair_structure(whole.id);
  EXPECT_TRUE(playing("sfx_CantBuild"));  // nothing to mend
  EXPECT_EQ(stock("gold"), 1000);
}

TEST_F(UpgradeTest, SleepSendsTheMembersAwayAndKeepsThemOutUntilTheHubWakes) {
  start_building(0, 0);
  auto& camp = make<obj_LumberCamp>();
  std::vector<obj_Miner*> members;
  for (int i = 0; i < 3; ++i) {
    auto& m = make<obj_Miner>(500 + 20 * i, 500);
    m.hasHome = 1;
    m.home = camp.id;
    eng::ds_list_add(camp.workerList, m.id);
    members.push_back(&m);
  }
  press_button("btnSleepStructure", camp.infoBox);
  EXPECT_EQ(camp.sleeping, 1);
  EXPECT_EQ(eng::ds_list_size(camp.workerList), 0);
  for (obj_Miner* m : members) {
    EXPECT_EQ(m->hasHome, 0);
    EXPECT_EQ(m->home, camp.id);
  }
  scr_attempt_to_add_to_hub(members[0]->id, camp.id);
  EXPECT_EQ(eng::ds_list_size(camp.workerList), 0);
  press_button("btnSleepStructure", camp.infoBox);
  EXPECT_EQ(camp.sleeping, 0);
  scr_attempt_to_add_to_hub(members[0]->id, camp.id);
  EXPECT_EQ(eng::ds_list_size(camp.workerList), 1);
  EXPECT_EQ(members[0]->hasHome, 1);
}

TEST_F(UpgradeTest, ATowerPulseDamagesAStandingStructureUnlessPaused) {
  start_building(0, 0);
  auto& wall = make<obj_Wall>();
  scr_damage_obj_structure(wall.id, 60);
  EXPECT_EQ(wall.hp, -10);  // nothing clamps it
  wall.hp = 10000;
  global.Paused = 1;
  const eng::InstanceId pulse = eng::instance_create<obj_TowerPulseEnemy>(wall.x, wall.y);
  eng::set(pulse, &eng::Instance::sprite_index, eng::asset_get_index("spr_Wall"));
  eng::find_active(pulse)->alarm[0] = -1;  // held past its three steps
  step(30);
  EXPECT_EQ(wall.hp, 10000);
  global.Paused = 0;
  step(30);
  EXPECT_LT(wall.hp, 10000);
  EXPECT_EQ(std::fmod(10000 - wall.hp, 15), 0);
  EXPECT_GT(wall.hp, 10000 - 30 * 15);  // some steps' draws fall short of 6
}

}  // namespace
}  // namespace game::test
