// The survival maps: each map's set-up read back from its own room as it starts, the win at any
// later stage, Reclaim's goals held at one moment, Frigid Pass's four goals, Riverwatch's stock,
// and the portal limit.
#include "missions/survival_maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "defences/wall.h"
#include "enemies/enemy.h"
#include "enemy_command/portal_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "gui/button.h"
#include "mission_scripting/stationary_enemy_spawner.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"
#include "missions/level_stage.h"
#include "missions/mission_desc.h"
#include "missions/objective.h"

namespace game::test {
namespace {

/// One objective as a map lists it: its kind and its four stock thresholds.
struct Goal {
  double type, minFood = -1, minWood = -1, minGold = -1, minPop = -1;
  bool operator==(const Goal&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Goal& g) {
  return out << "{type " << g.type << ", food " << g.minFood << ", wood " << g.minWood
             << ", gold " << g.minGold << ", pop " << g.minPop << "}";
}

const Goal kEndless{kObjEndless};
const Goal kHuts{kObjHuts};

struct MapCase {
  const char* room;
  const char* title;  ///< nullptr: the panel keeps its default
  double biome;
  const char* grading;  ///< the colour-grading key the room starts with
  double gold, food, wood;
  double maxPortals;
  std::vector<Goal> goals;
  int portalNodes, huts;
};

// Names the case by its room in the test's output.
void PrintTo(const MapCase& m, std::ostream* out) { *out << m.room; }

const std::vector<MapCase>& map_cases() {
  static const std::vector<MapCase> cases{
      {"rm_Reclaim", "Reclaim", 0, "grassland_original", 0, 0, 0, -1,
       {{kObjStockpile, -1, 3000, 3000, 20}}, 0, 14},
      {"rm_SnowMaze", "Snow Maze", 1, "winter", 0, 0, 0, -1, {kHuts}, 0, 13},
      {"rm_Riverwatch", "Riverwatch", 0, "grassland_original", 600, 600, 800, 1, {kEndless}, 91,
       0},
      {"rm_DeltaCliffs", "Delta Cliffs", 0, "grassland_original", 0, 0, 0, 1, {kEndless}, 63, 0},
      {"rm_ZezeruSupplyRoute", "Zezeru Supply Route", 0, "grassland_original", 0, 0, 0, -1,
       {kHuts}, 0, 8},
      {"rm_LonelyMountain", "Lonely Mountain", 0, "grassland_original", 0, 0, 0, 1, {kEndless},
       28, 0},
      {"rm_SnowyCoast", "Snowy Coast", 1, "winter", 0, 0, 0, 1, {kEndless}, 39, 0},
      {"rm_Lake", "Lake", 0, "grassland_original", 0, 0, 0, 1, {kEndless}, 55, 0},
      {"rm_StonyBluff", "Stony Bluff", 0, "grassland_original", 0, 0, 0, -1, {kHuts}, 0, 6},
      {"rm_FrigidPass", "FrigidPass", 1, "winter", 0, 0, 0, -1,
       {{kObjStockpile, 5000}, {kObjStockpile, -1, -1, 5000}, {kObjStockpile, -1, 5000},
        {kObjStockpile, -1, -1, -1, 15}},
       0, 8},
      // No script of its own: the default mission wins it, and nothing is set up.
      {"rm_Ravine", nullptr, 0, "grassland_original", 0, 0, 0, -1, {}, 0, 0},
  };
  return cases;
}

class SurvivalMapTest : public CampaignTest {
 protected:
  /// A small room under the map's name, so the map's script sets it up, with the commander and
  /// `rest`. No step has run.
  void enter_map(const std::string& room, std::vector<eng::PlacedInstance> rest = {}) {
    // A fresh game for each room, as from the menu.
    eng::reset_runtime();
    reset_globals();
    start_campaign(room, std::move(rest));
  }
  /// The same, once the objectives have made their first check.
  void start_map(const std::string& room, std::vector<eng::PlacedInstance> rest = {}) {
    enter_map(room, std::move(rest));
    step(eng::room_speed);
  }
  static std::vector<Goal> goals() {
    std::vector<Goal> out;
    for (const obj_ObjectiveUnit* o : objectives())
      out.push_back({o->type, o->minFood, o->minWood, o->minGold, o->minPop});
    return out;
  }
  static int count(const char* object) {
    return eng::instance_number(eng::objects().find(object));
  }
  static void set(const char* key, double amount) {
    eng::ds_map_set(controller().itemMap, key, amount);
  }
  /// Steps past the objectives' next quarter-second check.
  static void let_objectives_check() { step(10); }
  static bool progress_written() {
    return std::filesystem::exists(std::filesystem::path(user_dir()) / kCampaignFile);
  }
};

class SurvivalRoomTest : public SurvivalMapTest,
                         public ::testing::WithParamInterface<MapCase> {};

TEST_P(SurvivalRoomTest, TheMapStartsWithItsTitleClimateGradingStockPortalLimitAndGoals) {
  const MapCase& m = GetParam();
  ASSERT_TRUE(start_room(m.room));
  obj_Controller& c = controller();
  EXPECT_EQ(panel().title, m.title ? m.title : "UNDEF");
  const eng::Value desc = mission_description(m.room);
  EXPECT_EQ(panel().desc, desc.is_string() ? desc.str() : "UNDEF");
  EXPECT_EQ(c.biome, m.biome);
  // Snow maps lie on snow: the room's ground and the climate's tile set.
  const char* ground = m.biome == 1 ? "bgd_SnowTiles" : "bgd_EnvironmentTiles";
  EXPECT_EQ(c.tileIndex, eng::asset_get_index(ground));
  EXPECT_EQ(c.tileset, eng::asset_get_index(ground));
  EXPECT_EQ(c.queued_lut_shader_key, eng::Value(std::string(m.grading)));
  EXPECT_EQ(stock("gold"), m.gold);
  EXPECT_EQ(stock("food"), m.food);
  EXPECT_EQ(stock("wood"), m.wood);
  EXPECT_EQ(stock("medkits"), 3);
  EXPECT_EQ(c.maxPortals, m.maxPortals);
  EXPECT_EQ(c.missUnlock, eng::Value(-1));
  EXPECT_EQ(goals(), m.goals);
  EXPECT_EQ(count("obj_PortalNode"), m.portalNodes);
  EXPECT_EQ(count("obj_ZezeruHut"), m.huts);
  EXPECT_EQ(panel().barracksCount, m.huts) << "the hut objective's target";
  // A colony to start from: the commander, a town hall and workers.
  EXPECT_EQ(count("obj_Player"), 1);
  EXPECT_EQ(count("obj_TownHall"), 1);
  EXPECT_GT(stock("population"), 1);
  step();
  EXPECT_EQ(won(), m.goals.empty()) << "only the map without a script is won at once";
  EXPECT_FALSE(progress_written());
}

INSTANTIATE_TEST_SUITE_P(Maps, SurvivalRoomTest, ::testing::ValuesIn(map_cases()),
                         [](const auto& info) { return std::string(info.param.room); });

TEST_F(SurvivalMapTest, AnyStageButZeroWinsAtOnceAndRecordsNothing) {
  for (const MapCase& m : map_cases()) {
    for (const double s : {1.0, 2.0, 1.5, -1.0, 40.0}) {
      SCOPED_TRACE(std::string(m.room) + " at stage " + std::to_string(s));
      enter_map(m.room);
      ASSERT_FALSE(won());
      scr_level_stage(panel(), s);
      EXPECT_EQ(panel().levelComplete, 1);
      EXPECT_TRUE(objectives().empty());
      EXPECT_EQ(eng::get(controller().btnContinue, &obj_Btn::uiControlName, std::string()),
                "btnContinue");
      EXPECT_FALSE(progress_written());
    }
  }
  // A stage below 1 is stage 0: the map is set up again, not won.
  enter_map("rm_SnowMaze");
  scr_level_stage(panel(), 0.9);
  EXPECT_EQ(panel().levelComplete, 0);
  EXPECT_EQ(goals(), std::vector<Goal>{kHuts});
}

TEST_F(SurvivalMapTest, ReclaimsGoalsMustHoldAtOneMomentAndFoodIsNotAsked) {
  start_map("rm_Reclaim");
  ASSERT_EQ(objectives().size(), 1u);
  const obj_ObjectiveUnit& goal = *objectives()[0];
  struct Stock {
    double pop, wood, gold;
  };
  // Each goal reached on its own, then two of the three: none completes the objective.
  for (const Stock& s : {Stock{20, 0, 0}, Stock{1, 3000, 0}, Stock{1, 0, 3000},
                         Stock{19, 3000, 3000}, Stock{20, 2999, 3000}, Stock{20, 3000, 2999}}) {
    SCOPED_TRACE(std::to_string(s.pop) + " " + std::to_string(s.wood) + " " +
                 std::to_string(s.gold));
    set("population", s.pop);
    set("wood", s.wood);
    set("gold", s.gold);
    let_objectives_check();
    EXPECT_FALSE(goal.complete > 0.5);
    EXPECT_EQ(stage(), 0);
  }
  set("population", 20);
  set("wood", 3000);
  set("gold", 3000);
  set("food", 0);
  let_objectives_check();
  EXPECT_TRUE(goal.complete > 0.5);
  step();
  EXPECT_EQ(stage(), 1);
  EXPECT_TRUE(won());
}

TEST_F(SurvivalMapTest, FrigidPassKeepsEachGoalOnceReachedAndWinsWhenAllFourAre) {
  start_map("rm_FrigidPass");
  const std::vector<obj_ObjectiveUnit*> goals = objectives();
  ASSERT_EQ(goals.size(), 4u);
  // The panel's order: food, gold, wood, population. Each is reached and then spent again.
  const struct {
    const char* key;
    double goal;
  } order[] = {{"food", 5000}, {"gold", 5000}, {"wood", 5000}, {"population", 15}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(order[i].key);
    set(order[i].key, order[i].goal - 1);
    let_objectives_check();
    EXPECT_FALSE(goals[i]->complete > 0.5);
    set(order[i].key, order[i].goal);
    let_objectives_check();
    set(order[i].key, 0);
    let_objectives_check();
    for (size_t j = 0; j < 4; ++j) EXPECT_EQ(goals[j]->complete > 0.5, j <= i) << j;
    EXPECT_EQ(stage(), i == 3 ? 1 : 0);
  }
  EXPECT_TRUE(won());
}

TEST_F(SurvivalMapTest, RiverwatchsStockReplacesGoldFoodAndWoodOnly) {
  const struct {
    const char* room;
    double gold, food, wood;
  } cases[] = {{"rm_Riverwatch", 600, 600, 800}, {"rm_Lake", 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    start_map(c.room);
    EXPECT_EQ(stock("gold"), c.gold);
    EXPECT_EQ(stock("food"), c.food);
    EXPECT_EQ(stock("wood"), c.wood);
    EXPECT_EQ(stock("population"), 1);
    EXPECT_EQ(stock("medkits"), 3);
  }
}

TEST_F(SurvivalMapTest, OnlyTheEndlessMapsOpenAPortalAndThenOneAtATime) {
  const struct {
    const char* room;
    int portals;
  } cases[] = {{"rm_Lake", 1}, {"rm_SnowMaze", 0}, {"rm_Reclaim", 0}, {"rm_FrigidPass", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    // Portal spots far from the commander, whatever the real map places.
    std::vector<eng::PlacedInstance> spots;
    for (int i = 0; i < 6; ++i) spots.push_back(at("obj_PortalNode", 256 + 256 * i, 1792));
    start_map(c.room, std::move(spots));
    // Every free spot would open: only the limit holds them back.
    eng::first<obj_PortalController>()->spawnRandomness = 0;
    // From the fourth night on, spots the night refused get a second chance every minute.
    global.Level = 4;
    dusk();
    int most = 0;
    for (int s = 0; s < 30 * 70; s += 30) {
      step(30);
      most = std::max(most, count("obj_MobSpawner"));
    }
    EXPECT_EQ(most, c.portals);
  }
}

TEST_F(SurvivalMapTest, TheSupplyRoutesBaseStartsBatteredAndItsBanditCampGuarded) {
  ASSERT_TRUE(start_room("rm_ZezeruSupplyRoute"));
  // The prepared base and the camp.
  const struct {
    const char* object;
    double x, y;
  } placed[] = {{"obj_TownHall", 448, 256}, {"obj_Barracks", 352, 256},
                {"obj_Campfire", 1152, 864}, {"obj_TreeThick", 1152, 1216}};
  for (const auto& p : placed) {
    const eng::Instance* i = eng::find_active(eng::instance_find(eng::objects().find(p.object), 0));
    ASSERT_NE(i, nullptr) << p.object;
    EXPECT_EQ(i->x, p.x) << p.object;
    EXPECT_EQ(i->y, p.y) << p.object;
  }
  EXPECT_EQ(count("obj_AutoTurret"), 6);
  EXPECT_EQ(count("obj_StreetLamp"), 4);
  EXPECT_EQ(count("obj_ZezeruHut"), 8);
  // Four walls start damaged by a share of their full health; the other sixteen are whole.
  const struct {
    double x, y, share;
  } damaged[] = {{544, 640, 1.0 / 3}, {512, 640, 1.0 / 4}, {480, 640, 1.0 / 3}, {480, 576, 1.0 / 2}};
  int whole = 0;
  for (obj_Wall* w : all_of<obj_Wall>()) {
    EXPECT_EQ(w->startHealth, 50);
    double share = 1;
    for (const auto& d : damaged)
      if (w->x == d.x && w->y == d.y) share = d.share;
    EXPECT_DOUBLE_EQ(w->hp, w->startHealth * share) << w->x << ", " << w->y;
    whole += share == 1;
  }
  EXPECT_EQ(whole, 16);
  // The bandits and their dogs, each holding its post.
  struct Post {
    double x, y, typeToSpawn;
  };
  const std::vector<Post> posts{{1312, 800, 15}, {1280, 864, 15}, {1216, 800, 15},
                                {1120, 896, 15}, {1184, 928, 16}, {1120, 832, 16}};
  const std::vector<obj_SpawnStationaryEnemy*> spawners = all_of<obj_SpawnStationaryEnemy>();
  ASSERT_EQ(spawners.size(), posts.size());
  for (size_t i = 0; i < posts.size(); ++i) {
    EXPECT_EQ(spawners[i]->x, posts[i].x);
    EXPECT_EQ(spawners[i]->y, posts[i].y);
    EXPECT_EQ(spawners[i]->typeToSpawn, posts[i].typeToSpawn);
    EXPECT_EQ(spawners[i]->isStationary, 1);
    EXPECT_EQ(spawners[i]->stationaryRadius, 160);
  }
  step();
  EXPECT_EQ(count("obj_SpawnStationaryEnemy"), 0);
  std::vector<Post> guards;
  for (obj_GenericEnemy* e : all_of<obj_GenericEnemy>()) {
    EXPECT_EQ(e->isStationary, 1);
    EXPECT_EQ(e->stationaryRadius, 160);
    for (const Post& p : posts)
      if (std::abs(e->stationaryX - p.x - 16) <= 16 && std::abs(e->stationaryY - p.y - 16) <= 16)
        guards.push_back({p.x, p.y, e->unitType});
  }
  EXPECT_EQ(guards.size(), posts.size()) << "one guard on each post";
  for (const Post& g : guards) {
    const auto post = std::find_if(posts.begin(), posts.end(),
                                   [&](const Post& p) { return p.x == g.x && p.y == g.y; });
    EXPECT_EQ(g.typeToSpawn, post->typeToSpawn) << g.x << ", " << g.y;
  }
}

}  // namespace
}  // namespace game::test
