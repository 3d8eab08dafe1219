// The town shelter: its values, its corner pulsers asleep until the upgrade, and what goes with it.
#include "construction/upgrades.h"
#include "defences/towers.h"
#include "economy/hubs.h"
#include "engine/ds.h"
#include "hud/info_box.h"
#include "lighting/lights.h"
#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

// Checks the shelter's starting values, the towers that sleep until the upgrade, and the clearing
// up when it falls. The helpers rely on deactivated instances being left out of counts and of
// find_active: a count of 0 can mean asleep as well as gone, so the scenes wake the towers before
// concluding that none are left.
class TownHallTest : public SettlerTest {
 protected:
  // Ends the present world and starts a new one within the same test, so a loop can play its scene
  // twice. References and ids from before the call are no longer valid.
  void fresh() {
    TearDown();
    SetUp();
  }
  static int towers() { return eng::instance_number(eng::object_index_of<obj_ShelterTower>()); }
  /// Every tower still alive, asleep or awake.
  static int towers_left() {
    // This wakes the survivors for good, so call it only when the scene no longer needs them
    // asleep.
    eng::instance_activate_object(eng::object_index_of<obj_ShelterTower>());
    return towers();
  }
  static std::vector<std::pair<double, double>> tower_spots(const obj_TownHall& h) {
    std::vector<std::pair<double, double>> spots;
    for (int i = 0; i < eng::ds_list_size(h.turretList); ++i) {
      const eng::Instance* t = eng::find_active(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(h.turretList, i).real()));
      // A sleeping tower is not found and is skipped, so a full list of four corners also proves
      // that all four are awake.
      if (t) spots.emplace_back(t->x - h.x, t->y - h.y);
    }
    return spots;
  }
};

TEST_F(TownHallTest, ItSheltersWithFourSleepingPulsersThatTheUpgradeWakes) {
  start_commander(200, 200, {at("obj_TownHall", 805, 810)});
  auto& h = the<obj_TownHall>();
  EXPECT_EQ(h.x, 800);
  EXPECT_EQ(h.y, 800);
  EXPECT_EQ(h.depth, -100);
  EXPECT_EQ(h.hp, 500);
  EXPECT_EQ(h.targetPriority, 7);
  EXPECT_EQ(h.title, "Town Shelter");
  EXPECT_EQ(h.desc, "Sanctuary for workers");
  EXPECT_EQ(h.upgradeGoldCost, 200);
  EXPECT_EQ(h.upgradeWoodCost, 500);
  EXPECT_EQ(eng::as<obj_SelectedInfoBox>(h.infoBox)->upgradeText, "Adds pulsers to corners (U)");
  EXPECT_EQ(eng::find_active(h.buildingBlocker)->x, 832);
  EXPECT_EQ(eng::find_active(h.buildingBlocker)->y, 896);
  const auto* light = eng::as<obj_Light>(h.light);
  ASSERT_NE(light, nullptr);
  // The light sits at the middle of the 96 pixel picture: 800 + 48 = 848.
  EXPECT_EQ(light->x, 848);
  ASSERT_EQ(eng::ds_list_size(h.turretList), 4);
  EXPECT_EQ(towers(), 0);
  scr_perform_structure_upgrade(h.id);
  EXPECT_EQ(h.level, 2);
  EXPECT_EQ(h.hp, 1000);
  EXPECT_EQ(h.title, "Reinforced Town Shelter");
  ASSERT_EQ(towers(), 4);
  const std::vector<std::pair<double, double>> corners = {{10, 9}, {74, 9}, {10, 76}, {74, 76}};
  EXPECT_EQ(tower_spots(h), corners);
}

TEST_F(TownHallTest, TheWiderHallKeepsTheSameCornerSpotsAndTwiceTheStrength) {
  start_commander(200, 200, {at("obj_TownHallRiverwatch", 800, 800)});
  auto& h = the<obj_TownHallRiverwatch>();
  EXPECT_EQ(h.hp, 1000);
  EXPECT_EQ(h.startHealth, 1000);
  // A third of the way along the wider picture of 192 pixels: 800 + 64 = 864.
  EXPECT_EQ(eng::find_active(h.buildingBlocker)->x, 864);
  // This hall's upgrade does nothing, so the test wakes the towers itself in order to read their
  // places.
  eng::instance_activate_object(eng::object_index_of<obj_ShelterTower>());
  const std::vector<std::pair<double, double>> corners = {{10, 9}, {74, 9}, {10, 76}, {74, 76}};
  EXPECT_EQ(tower_spots(h), corners);  // the right pair near the middle, not at the edge
}

TEST_F(TownHallTest, ItFallsAtNoHitPointsEvenPausedAndTakesItsTowersLightAndBlocker) {
  // Plays the fall once with the towers asleep and once with them awake, as both kinds have to go.
  for (const bool upgraded : {false, true}) {
    SCOPED_TRACE(upgraded ? "upgraded" : "level 1");
    start_commander(200, 200, {at("obj_TownHall", 800, 800)});
    auto& h = the<obj_TownHall>();
    if (upgraded) scr_perform_structure_upgrade(h.id);
    // The ids are kept aside because the hall is destroyed in the step below, and its list handle
    // is set to -1 on the way.
    const eng::InstanceId light = h.light, blocker = h.buildingBlocker;
    const eng::DsId list = h.turretList;
    global.Paused = 1;
    h.hp = 0;
    step();
    EXPECT_FALSE(eng::ds_exists(list, eng::ds_type_list));
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TownHall>()), 0);
    EXPECT_EQ(towers_left(), 0);
    EXPECT_FALSE(eng::instance_exists(light));
    EXPECT_FALSE(eng::instance_exists(blocker));
    fresh();
  }
}

}  // namespace
}  // namespace game::test
