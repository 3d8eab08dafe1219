// The Zezeru buildings in a play room: what each stands with and leaves when it falls, how shots
// hurt it and hurry the Zezeru, the huts' reinforcement timer, the siege spawner's orders, the
// farm's income under the cap, the prison's captive and the objectives they count for.
#include "enemy_command/zezeru_buildings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemy_command/controllers.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/motion.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "hud/health_bar.h"
#include "lighting/lights.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "player/projectile.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// Checks the buildings by running them in a started room and reading back what changed. The first
// fixture starts a large room with the commander far from the test spot, and its helpers create
// buildings, place still shots, count closed cells and look into the controller's queue. Timed
// behaviour is reached by setting an alarm to 1 and running one step, instead of waiting out the
// period. Many tests are tables of cases sharing one room, so each case removes what could disturb
// the next. The second fixture starts a room with buildings already placed and follows their
// objectives to completion.
constexpr double kX = 1024, kY = 1024;  // a cell corner: column and row 32

class ZezeruBuildingsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room(play_room({at("obj_Player", 200, 200)}), 4096, 4096);
    ai().alarm[0] = -1;  // no purchase rounds unless a test runs one
  }
  // Dereferenced without a check, so it may only be used once SetUp has started the room that
  // brings the controller.
  static obj_ZezeruController& ai() { return *eng::first<obj_ZezeruController>(); }
  static obj_ObjectivePanel& panel() { return *eng::first<obj_ObjectivePanel>(); }
  static eng::InstanceId make(const std::string& object, double x = kX, double y = kY) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
  template <class T>
  static T& made(const std::string& object, double x = kX, double y = kY) {
    // The named object must be a T or derive from it, since the cast result is dereferenced at
    // once.
    return *eng::as<T>(make(object, x, y));
  }
  static int count(const char* object) {
    return eng::instance_number(eng::objects().find(object));
  }
  /// Cells from (col, row) closed in both enemy grids, of the n x n square there.
  static int closed_cells(double col, double row, int n) {
    // A cell counts once, and only if both grids hold a negative value there; one closed in a
    // single grid adds nothing.
    const auto& c = *eng::first<obj_EnemyAIController>();
    int closed = 0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        closed += eng::mp_grid_get_cell(c.blockgridWalls, col + i, row + j) < 0 &&
                  eng::mp_grid_get_cell(c.blockgridDontAttackWalls, col + i, row + j) < 0;
    return closed;
  }
  /// A still shot at (x, y) of `faction` and `damage` that lives long enough.
  static eng::InstanceId shot(double faction, double damage, double x = kX + 30,
                              double y = kY + 30) {
    // The default spot is 30 pixels in from the building's corner on both axes, which overlaps
    // every building made at the default place.
    return scr_create_projectile_simple(x, y, faction, 0, 1000, 0, damage);
  }
  static std::vector<eng::InstanceId> queued_on(eng::InstanceId target) {
    std::vector<eng::InstanceId> out;
    // Entries can only be walked in order by removing them, so the walk empties a copy and the
    // controller's own queue stays whole. The copy belongs to this function and is destroyed
    // before the return.
    const eng::DsId copy = eng::ds_priority_create();
    eng::ds_priority_copy(copy, ai().actionQueue);
    while (!eng::ds_priority_empty(copy)) {
      const auto o = static_cast<eng::InstanceId>(eng::ds_priority_delete_max(copy).real());
      if (eng::get(o, &obj_ZezeruAIAction::target, eng::InstanceId{eng::noone}) == target)
        out.push_back(o);
    }
    eng::ds_priority_destroy(copy);
    return out;
  }
};

// One table row describes a building's whole life: the values create sets, the cells and light it
// holds while standing, and what its destruction adds or takes away.
TEST_F(ZezeruBuildingsTest, EachBuildingStandsOnItsCellsWithItsLightAndFallsToRubble) {
  struct Case {
    const char* object;
    double health, shadow, priority, animation;
    const char *title, *desc;
    double barX;    ///< the health bar's offset right of its position
    int cells;      ///< side of the square closed in the enemy grids
    bool lit;
    int rubble;
    double huts, banners;  ///< what its fall adds to the panel's counters
    int soldiers;          ///< freed at its fall
  };
  const std::vector<Case> cases{
      {"obj_ZezeruHut", 180, 20, 5, 0, "Zezeru Hut", "Zezeru training facility", 48, 3, true, 9,
       1, 0, 0},
      {"obj_ZezeruSeigeSpawner", 180, 20, 5, 0, "Zezeru Hut", "Zezeru training facility", 48, 3,
       true, 9, 1, 0, 0},
      {"obj_ZezeruResourceBuilding", 180, 20, 5, 0, "Zezeru Farm",
       "A source of resources for the Zezeru", 48, 3, true, 9, 0, 0, 0},
      {"obj_ZezeruBanner", 10, 15, 1, 0.5, "Zezeru Banner", "A marker of Zezeru territory", 16,
       0, false, 1, 0, 1, 0},
      {"obj_ZezeruPrison", 100, 10, 1, 1, "Zezeru Prison", "A prison cell.", 32, 2, true, 4, 0, 0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // Counts are taken before the building is made and compared as differences, so whatever the
    // room or an earlier row holds does not matter.
    const int lights = count("obj_ZezeruLight"), rubble = count("obj_Rubble");
    const int soldiers = count("obj_PlayerSoldier");
    const double huts = panel().barracksDestroyed, banners = panel().bannersDestroyed;
    auto& b = made<obj_ZezeruStructure>(c.object);
    EXPECT_EQ(b.hp, c.health);
    EXPECT_EQ(b.startHealth, c.health);
    EXPECT_EQ(b.shadSize, c.shadow);
    EXPECT_EQ(b.hasShadow, 1);
    EXPECT_EQ(b.targetPriority, c.priority);
    EXPECT_EQ(b.image_speed, c.animation);
    EXPECT_EQ(b.title, c.title);
    EXPECT_EQ(b.desc, c.desc);
    const auto& bar = *eng::as<obj_HealthBar>(b.healthBar);
    EXPECT_EQ(bar.master, b.id);
    EXPECT_EQ(bar.xx, c.barX);
    EXPECT_EQ(bar.yy, 0);
    EXPECT_EQ(bar.width, b.sprite_width());
    EXPECT_EQ(bar.height, b.sprite_height());
    // The two counts together fix the shape. For the prison, 4 closed cells in the 3 x 3 square
    // and 4 in the 2 x 2 square mean that exactly the top-left 2 x 2 is closed and nothing beside
    // it.
    EXPECT_EQ(closed_cells(32, 32, 3), c.cells * c.cells);
    EXPECT_EQ(closed_cells(32, 32, c.cells), c.cells * c.cells);
    ASSERT_EQ(count("obj_ZezeruLight"), lights + (c.lit ? 1 : 0));
    if (c.lit) {
      // Visits every light in the room, which works because the previous row's light went away
      // with its building.
      eng::each<obj_ZezeruLight>([&](eng::Instance& l) {
        EXPECT_EQ(l.x, kX + b.sprite_width() / 2);
        EXPECT_EQ(l.y, kY + b.sprite_height() / 2);
      });
    }
    // Destroyed directly, without a shot, so the checks below see the work of destroy alone and no
    // step passes in between.
    eng::instance_destroy(b.id);
    EXPECT_EQ(count("obj_Rubble"), rubble + c.rubble);
    EXPECT_EQ(closed_cells(32, 32, 3), 0);
    EXPECT_EQ(count("obj_ZezeruLight"), lights);
    EXPECT_EQ(panel().barracksDestroyed, huts + c.huts);
    EXPECT_EQ(panel().bannersDestroyed, banners + c.banners);
    ASSERT_EQ(count("obj_PlayerSoldier"), soldiers + c.soldiers);
    eng::each<obj_PlayerSoldier>([](obj_PlayerSoldier& freed) {
      // Two cells of 32 pixels make 64, so the middle lies 32 pixels in.
      EXPECT_EQ(freed.x, kX + 32);  // the prison's middle
      EXPECT_EQ(freed.y, kY + 32);
      EXPECT_EQ(freed.faction, 0);
    });
    eng::with(eng::objects().find("obj_Rubble"), [](eng::Instance& r) { r.instance_destroy(); });
  }
}

TEST_F(ZezeruBuildingsTest, AHutOrFarmOfOneCellLeavesOneRubbleAndKeepsItsMarks) {
  for (const char* object : {"obj_ZezeruHut", "obj_ZezeruResourceBuilding"}) {
    SCOPED_TRACE(object);
    auto& b = made<obj_ZezeruStructure>(object);
    // Changed after creation: create has already closed 3 x 3 cells, but at the fall the width of
    // 32 picks the branch with one rubble and no grid call.
    b.sprite_index = eng::asset_get_index("spr_ZezeruPlot1");  // 32 pixels wide
    const int rubble = count("obj_Rubble");
    eng::instance_destroy(b.id);
    EXPECT_EQ(count("obj_Rubble"), rubble + 1);
    EXPECT_EQ(closed_cells(32, 32, 3), 9);
  }
}

TEST_F(ZezeruBuildingsTest, ShotsOfAnotherSideHurtAndEndInTheBuildingZezeruShotsPass) {
  struct Case {
    const char* object;
    double alive;  ///< -1 leaves it as made
    double faction, damage;
    double hp_after;
    bool shot_gone;
    int standing_steps;  ///< steps it still stands after the hit's step; -1 it stays
  };
  // Factions 0 and 1 both hurt, faction 2 passes. The hp values are plain subtraction, so 180 - 50
  // leaves 130 and the farm's 180 - 200 leaves -20.
  const std::vector<Case> cases{
      {"obj_ZezeruHut", -1, 0, 50, 130, true, -1},
      {"obj_ZezeruHut", -1, 1, 50, 130, true, -1},
      {"obj_ZezeruHut", -1, 2, 50, 180, false, -1},
      {"obj_ZezeruHut", -1, 0, 180, 0, true, 1},  // it falls at the next step
      {"obj_ZezeruHut", 0, 0, 50, 180, false, -1},
      {"obj_ZezeruHut", 0.9, 0, 50, 180, false, -1},  // only a whole alive counts
      {"obj_ZezeruResourceBuilding", -1, 0, 200, -20, true, 1},
      {"obj_ZezeruResourceBuilding", -1, 2, 50, 180, false, -1},
      {"obj_ZezeruResourceBuilding", 0, 0, 50, 180, false, -1},
      {"obj_ZezeruBanner", -1, 0, 10, 0, true, 1},
      {"obj_ZezeruBanner", -1, 2, 10, 10, false, -1},
      {"obj_ZezeruPrison", -1, 0, 40, 60, true, -1},
      {"obj_ZezeruPrison", -1, 0, 100, 0, true, 0},  // it ends in the hit itself
      {"obj_ZezeruPrison", -1, 2, 100, 100, false, -1},
      {"obj_ZezeruSeigeSpawner", -1, 0, 500, 180, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " faction " + std::to_string(c.faction) + " damage " +
                 std::to_string(c.damage) + " alive " + std::to_string(c.alive));
    const eng::InstanceId id = make(c.object);
    auto* b = eng::as<obj_ZezeruStructure>(id);
    // Only the hut family and the farm have the field; for other objects both casts give null and
    // nothing is set.
    if (c.alive >= 0) {
      if (auto* hut = eng::as<obj_ZezeruHut>(id)) hut->alive = c.alive;
      if (auto* farm = eng::as<obj_ZezeruResourceBuilding>(id)) farm->alive = c.alive;
    }
    const eng::InstanceId s = shot(c.faction, c.damage);
    step();
    EXPECT_EQ(eng::instance_exists(s), !c.shot_gone);
    // A shot that passed would still lie on the building during the steps below and in the next
    // case, so it is removed here.
    eng::instance_destroy(s);
    // The prison is gone within the step of the hit, so b must not be read any more and the case
    // ends early.
    if (c.standing_steps == 0) {
      EXPECT_FALSE(eng::instance_exists(id));
      // The freed captive would stop the next case's shots.
      eng::each<obj_PlayerSoldier>([](obj_PlayerSoldier& s) { s.instance_destroy(); });
      continue;
    }
    ASSERT_TRUE(eng::instance_exists(id));
    EXPECT_EQ(b->hp, c.hp_after);
    // A building without health falls in the one step run here. The others get three steps, to
    // show that they stay.
    step(c.standing_steps < 0 ? 3 : c.standing_steps);
    EXPECT_EQ(eng::instance_exists(id), c.standing_steps < 0);
    eng::instance_destroy(id);
  }
}

TEST_F(ZezeruBuildingsTest, EveryShotInOneStepTakesItsDamage) {
  auto& banner = made<obj_ZezeruBanner>("obj_ZezeruBanner");
  // A banner starts with ten hit points, which 7 + 5 would use up. With 100 it survives and both
  // subtractions can be read: 100 - 12 = 88.
  banner.startHealth = banner.hp = 100;
  const eng::InstanceId a = shot(0, 7, kX + 10, kY + 10), b = shot(1, 5, kX + 20, kY + 20);
  step();
  EXPECT_EQ(banner.hp, 88);
  EXPECT_FALSE(eng::instance_exists(a));
  EXPECT_FALSE(eng::instance_exists(b));
}

TEST_F(ZezeruBuildingsTest, OnlyTheHutFarmAndBannerHurryTheZezeruAndEachShotOnItsOwn) {
  struct Case {
    const char* object;
    int shots;
    double least, most;  ///< steps taken off the next round
  };
  // One shot takes 5 to 15 seconds off, or 150 to 450 steps at 30 a second, and the ranges grow
  // with the number of shots because each draws its own cut.
  const std::vector<Case> cases{
      {"obj_ZezeruHut", 1, 150, 450},
      {"obj_ZezeruHut", 3, 450, 1350},
      {"obj_ZezeruResourceBuilding", 1, 150, 450},
      {"obj_ZezeruBanner", 2, 300, 900},
      {"obj_ZezeruPrison", 1, 0, 0},
      {"obj_ZezeruSeigeSpawner", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " x" + std::to_string(c.shots));
    auto& b = made<obj_ZezeruStructure>(c.object);
    b.startHealth = b.hp = 1000;  // stands through the shots
    std::vector<eng::InstanceId> shots;
    for (int i = 0; i < c.shots; ++i) shots.push_back(shot(0, 1, kX + 10 + i, kY + 10));
    // The step itself counts one off, leaving 3000 before the cuts. Three shots take at most 1350,
    // so the alarm never gets near the branch that sets it to 1.
    ai().alarm[0] = 3001;
    step();
    const double taken = 3000 - ai().alarm[0];
    EXPECT_GE(taken, c.least);
    EXPECT_LE(taken, c.most);
    // Cuts are whole seconds, so their sum is a multiple of 30 steps.
    EXPECT_EQ(static_cast<int>(taken) % 30, 0);
    for (auto s : shots) eng::instance_destroy(s);
    eng::instance_destroy(b.id);
  }
  ai().alarm[0] = -1;
}

TEST_F(ZezeruBuildingsTest, AHutsTimerFindsTheWayThenRunsByTheDawnsAndStopsForGood) {
  struct Period {
    double least, most;  ///< steps; least -1: stopped (0 or below never fires)
  };
  struct Case {
    double level;
    Period path, run;  ///< the period once the way is found, then a running firing's
  };
  // Dawn 5 gives 30 - 15 = 15 seconds, so 450 to 900 steps. Dawns 10 and 12 give 0 and -6 seconds,
  // which stop the timer. At dawn 15 the first period is still computed and negative, while the
  // running one has reached its fixed 5 steps; at dawn 20 both are fixed, at 10 and 5.
  const std::vector<Case> cases{
      {0, {900, 1800}, {900, 1800}},  {5, {450, 900}, {450, 900}}, {10, {-1, 0}, {-1, 0}},
      {12, {-1, 0}, {-1, 0}},         {15, {-1, 0}, {5, 5}},       {20, {10, 10}, {5, 5}},
  };
  auto expect_period = [](const obj_ZezeruHut& hut, Period p) {
    if (p.least < 0) {
      EXPECT_LE(hut.alarm[0], 0);
    } else {
      EXPECT_GE(hut.alarm[0], p.least);
      EXPECT_LE(hut.alarm[0], p.most);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("dawn " + std::to_string(c.level));
    global.Level = c.level;
    auto& hut = made<obj_ZezeruHut>("obj_ZezeruHut");
    EXPECT_GE(hut.alarm[0], 0);
    EXPECT_LE(hut.alarm[0], 900);
    EXPECT_EQ(hut.pathOpen, 0);
    hut.alarm[0] = 1;
    step();
    EXPECT_EQ(hut.pathOpen, 1);
    expect_period(hut, c.path);
    // Set by hand, so the running branch is also tried at dawns where the first period has just
    // stopped the timer.
    hut.alarm[0] = 1;
    step();
    expect_period(hut, c.run);
    step(2);
    // A running alarm has lost one for each of the two steps, so 5 becomes 3. A stopped one must
    // still be at zero or below.
    expect_period(hut, c.run.least < 0 ? c.run : Period{c.run.least - 2, c.run.most - 2});
    hut.alive = 0;  // a fallen hut's timer does nothing more
    hut.alarm[0] = 1;
    step();
    EXPECT_EQ(hut.alarm[0], -1);
    eng::instance_destroy(hut.id);
  }
  // The level is global, so it is put back for the tests that follow.
  global.Level = 0;
}

// The rocks are the edge of a 5 x 5 square, 25 - 9 = 16 blocks with positions from 128 to 256, and
// the commander at 200, 200 stands inside the ring.
TEST_F(ZezeruBuildingsTest, AHutWithNoWayToTheCommanderStopsItsTimer) {
  // The commander walled in by rock on every side.
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j)
      if (std::abs(i) == 2 || std::abs(j) == 2) make("obj_Block", 192 + 32 * i, 192 + 32 * j);
  step();
  auto& hut = made<obj_ZezeruHut>("obj_ZezeruHut");
  hut.alarm[0] = 1;
  step();
  EXPECT_EQ(hut.pathOpen, 0);
  // The alarm has fired and was not set again, so it rests at -1.
  EXPECT_EQ(hut.alarm[0], -1);
}

TEST_F(ZezeruBuildingsTest, ARunningTimerSendsOneUnitAtTheDoorOnlyWhenAskedTheSpawnerNone) {
  auto& hut = made<obj_ZezeruHut>("obj_ZezeruHut");
  auto& siege = made<obj_ZezeruSeigeSpawner>("obj_ZezeruSeigeSpawner", 2000, 2000);
  // With the path marked as found, the first firing goes straight to the running branch and no
  // search is made.
  hut.pathOpen = siege.pathOpen = 1;
  const eng::ObjectIndex enemies = eng::object_index_of<obj_GenericEnemy>();
  hut.alarm[0] = 1;
  step();
  EXPECT_EQ(eng::instance_number(enemies), 0);
  // The second round shows that clearing the flag does not use the hut up: a new request brings
  // one more unit, so the count is round + 1.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    hut.wasHit = siege.wasHit = 1;
    hut.alarm[0] = siege.alarm[0] = 1;
    step();
    EXPECT_EQ(hut.wasHit, 0);
    EXPECT_EQ(siege.wasHit, 1);  // its timer leaves the flag alone
    EXPECT_GT(siege.alarm[0], 0);
    ASSERT_EQ(eng::instance_number(enemies), round + 1);
    const auto& unit = *eng::as<obj_GenericEnemy>(eng::instance_find(enemies, round));
    EXPECT_TRUE(unit.unitType == 8 || unit.unitType == 10) << unit.unitType;
    // The start position is compared because the unit may already have moved in the step that made
    // it. The hut is 96 pixels wide and high, which puts its door at 48, 96.
    EXPECT_EQ(unit.xstart, kX + 48);  // the middle of the hut's bottom edge
    EXPECT_EQ(unit.ystart, kY + 96);
    EXPECT_NE(eng::as<obj_Battalion>(unit.battalion), nullptr);
  }
}

TEST_F(ZezeruBuildingsTest, ASiegeSpawnerBuysTwoBattalionsARoundAndEarnsPastTheCap) {
  auto& siege = made<obj_ZezeruSeigeSpawner>("obj_ZezeruSeigeSpawner");
  EXPECT_FALSE(siege.visible);
  EXPECT_EQ(queued_on(siege.id).size(), 2u);
  EXPECT_GE(siege.alarm[0], 0);
  EXPECT_LE(siege.alarm[0], 900);
  // Enough for both standing orders: running them leaves the purse at exactly 0.
  ai().resources = 100;
  ai().run_actions();
  EXPECT_EQ(ai().resources, 0);
  int bought = 0;  // a recipe too strong for the day leaves an empty battalion behind
  eng::each<obj_Battalion>([&](obj_Battalion& b) { bought += eng::ds_list_size(b.unitList) > 0; });
  EXPECT_EQ(bought, 2);
  // Cap of one hut: 50. Above it the spawner still pays 3 every 10 seconds.
  ai().alarm[0] = -1;
  // Well above the cap, so a payment held to the cap could not give 403.
  ai().resources = 400;
  siege.alarm[2] = 1;
  step();
  EXPECT_EQ(ai().resources, 403);
  EXPECT_EQ(siege.alarm[2], 300);
  // Its health running out brings no fall, nor does the pointer show its bar.
  siege.hp = -5;
  siege.mouse_enter();
  step(3);
  ASSERT_TRUE(eng::instance_exists(siege.id));
  EXPECT_FALSE(eng::as<obj_HealthBar>(siege.healthBar)->visible);
}

TEST_F(ZezeruBuildingsTest, AFarmFillsThePurseUpToItsCapOfOneHundredAndFifty) {
  auto& farm = made<obj_ZezeruResourceBuilding>("obj_ZezeruResourceBuilding");
  EXPECT_EQ(farm.alarm[0], 600);
  EXPECT_EQ(ai().resources, 50);
  // Nineteen payments of 5 on the starting 50 make 145, one payment short of the cap.
  for (int tick = 0; tick < 19; ++tick) {
    farm.alarm[0] = 1;
    step();
  }
  EXPECT_EQ(ai().resources, 145);
  farm.alarm[0] = 1;
  step();
  EXPECT_EQ(ai().resources, 150);
  farm.alarm[0] = 1;
  step();
  EXPECT_EQ(ai().resources, 150);
  // Only 2 are missing here, so a payment of 5 is cut to fit and not refused: 148 becomes 150, not
  // 153.
  ai().resources = 148;
  farm.alarm[0] = 1;
  step();
  EXPECT_EQ(ai().resources, 150);
  EXPECT_EQ(farm.alarm[0], 600);
}

TEST_F(ZezeruBuildingsTest, APrisonDrawsItsCaptiveTurnedTheSameWayAllItsLife) {
  eng::GfxOptions o;
  // With the null backend nothing reaches a screen, but the log keeps the vertices of each draw,
  // and the checks read those.
  o.draw_log = true;
  eng::gfx_start(eng::BackendKind::Null, o);
  auto& prison = made<obj_ZezeruPrison>("obj_ZezeruPrison");
  const double angle = prison.prisonerAngle;
  EXPECT_GE(angle, 0);
  EXPECT_LE(angle, 360);
  EXPECT_EQ(angle, std::floor(angle));
  step(5);
  EXPECT_EQ(prison.prisonerAngle, angle);
  // The two frames of the captive's body over the prison, around its middle.
  auto captive_corners = [&] {
    // Clearing before the step and flushing after it leaves the draws of just this one step in the
    // log.
    eng::gfx_clear_draw_log();
    step();
    eng::gfx_flush();
    std::vector<eng::LoggedDrawVertex> corners;
    for (const auto& c : eng::gfx_draw_log()) {
      if (c.vertices.size() != 6) continue;
      // Two triangles: top-left, top-right, bottom-right, then top-left, bottom-right, bottom-left.
      const double cx = (c.vertices[0].x + c.vertices[2].x) / 2;
      // Vertices 0 and 2 are opposite corners, so their midpoint is the quad's centre at any
      // rotation.
      const double cy = (c.vertices[0].y + c.vertices[2].y) / 2;
      const double diagonal = std::hypot(c.vertices[0].x - cx, c.vertices[0].y - cy);
      // Picks the captive by centre and half diagonal, 24 times the root of 2 for a 48 x 48
      // sprite. Turning changes neither, so the same filter finds it at 0 and at 90 degrees.
      if (std::abs(cx - (kX + 32)) < 0.01 && std::abs(cy - (kY + 32)) < 0.01 &&
          std::abs(diagonal - 24 * std::sqrt(2.0)) < 0.01)
        corners.push_back(c.vertices[0]);
    }
    return corners;
  };
  prison.prisonerAngle = 0;
  auto corners = captive_corners();
  ASSERT_EQ(corners.size(), 2u);
  for (const auto& v : corners) {
    // Unturned, the top-left corner lies half the sprite from the middle: 32 - 24 = 8 pixels in
    // from the prison's corner.
    EXPECT_NEAR(v.x, kX + 8, 0.01);
    EXPECT_NEAR(v.y, kY + 8, 0.01);
  }
  prison.prisonerAngle = 90;
  corners = captive_corners();
  ASSERT_EQ(corners.size(), 2u);
  // After a quarter turn the first vertex sits on the quad's lower edge, 48 pixels down, so a
  // difference above 1 is enough to tell it from the unturned case.
  EXPECT_GT(std::abs(corners[0].y - (kY + 8)), 1);  // turned
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Adds no setup of its own, so the test can start a room that holds its buildings from the
// beginning.
class ZezeruCampTest : public GameTest {};

TEST_F(ZezeruCampTest, FallenHutsBannersAndPrisonsCountForTheirObjectives) {
  start_room(play_room({at("obj_Player", 200, 200), at("obj_ZezeruHut", 1024, 1024),
                        at("obj_ZezeruSeigeSpawner", 1280, 1024), at("obj_ZezeruBanner", 1536, 1024),
                        at("obj_ZezeruPrison", 1024, 1536), at("obj_ZezeruPrison", 1280, 1536)}),
             4096, 4096);
  auto& panel = *eng::first<obj_ObjectivePanel>();
  EXPECT_EQ(panel.barracksCount, 2);  // the siege spawner counts as a hut
  EXPECT_EQ(panel.bannerCount, 1);
  EXPECT_EQ(panel.prisonCount, 2);
  std::vector<obj_ObjectiveUnit*> objectives;
  for (double kind : {kObjHuts, kObjBanners, kObjPrisons}) {
    objectives.push_back(eng::as<obj_ObjectiveUnit>(
        eng::instance_create(0, 0, eng::objects().find("obj_ObjectiveUnit"))));
    objectives.back()->type = kind;
  }
  auto completed = [&] {
    // Forty steps are more than a second at 30 a second, which covers both the fall of a building
    // just shot and several judgements by each objective.
    step(40);  // each objective judges itself four times a second
    std::vector<bool> done;
    for (auto* o : objectives) done.push_back(o->complete > 0.5);
    return done;
  };
  EXPECT_EQ(completed(), (std::vector<bool>{false, false, false}));
  // The player shoots down the hut, the banner and one prison.
  for (double x : {1024 + 40, 1536 + 20})
    scr_create_projectile_simple(x, 1024 + 30, 0, 0, 100, 0, 200);
  // Damage 200 is more than any of the three has, at 180, 10 and 100, so one shot brings each of
  // them down.
  scr_create_projectile_simple(1024 + 30, 1536 + 30, 0, 0, 100, 0, 200);
  // Only the banner objective is complete, because one of two huts and one of two prisons still
  // stand.
  EXPECT_EQ(completed(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(panel.barracksDestroyed, 1);
  EXPECT_EQ(panel.bannersDestroyed, 1);
  // The spawner only falls to code; the last prison to a shot.
  eng::with(eng::objects().find("obj_ZezeruSeigeSpawner"),
            [](eng::Instance& s) { s.instance_destroy(); });
  scr_create_projectile_simple(1280 + 30, 1536 + 30, 0, 0, 100, 0, 200);
  EXPECT_EQ(completed(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(panel.barracksDestroyed, 2);
  // One soldier from each of the two prisons.
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_PlayerSoldier")), 2);
}

}  // namespace
}  // namespace game::test
