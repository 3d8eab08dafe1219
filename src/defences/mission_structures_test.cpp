// The barricade and the defended mission structures: what wears the barricade down, the cells
// they close, and the losses the objective panel counts.
#include "defences/mission_structures.h"

#include "construction/construction_test_support.h"
#include "construction/rubble.h"
#include "engine/particles.h"
#include "game/globals.h"
#include "lighting/lights.h"
#include "missions/objective_panel.h"
#include "player/projectile.h"

namespace game::test {
namespace {

// Places the structures in a running game and checks three things as they stand and fall: hit
// points, the grid cells seen through closed_at, and the objective panel's count. closed_at tells
// two grids apart, enemies_all and enemies_walls; the barricade and the portal close both, the hut
// and the tent only the first. Shots and swings are held still over their target, so that damage
// per step can be counted exactly.
class MissionStructureTest : public GameTest {
 protected:
  template <class T>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  static obj_Projectile& shot_at(const eng::Instance& target, double faction) {
    // Placed 16 pixels in from the target's corner, the middle of a 32-pixel cell, and given no
    // speed, so it overlaps the target until something removes it.
    auto& p = make<obj_Projectile>(target.x + 16, target.y + 16);
    p.faction = faction;
    p.damage = 6;
    p.speed = 0;
    return p;
  }
};

TEST_F(MissionStructureTest, TheSwingHacksTheBarricadeDownFiveAStepAndEnemyShotsWearIt) {
  start_building(0, 0);
  auto& b = make<obj_PDestructableRubble>(650, 330);
  EXPECT_EQ(b.x, 640);
  EXPECT_TRUE(closed_at(656, 336).enemies_all);
  EXPECT_TRUE(closed_at(656, 336).enemies_walls);  // closed to every battalion
  const eng::InstanceId own = shot_at(b, 0).id;
  step();
  EXPECT_EQ(b.hp, 25);  // the player's own shots pass
  // The shot was not used up and has to be removed by hand before the enemy's shot is tried.
  eng::instance_destroy(own);
  const eng::InstanceId enemy_shot = shot_at(b, 1).id;
  step();
  // 25 less the shot's 6.
  EXPECT_EQ(b.hp, 19);
  EXPECT_FALSE(eng::instance_exists(enemy_shot));

  auto& cone = make<obj_PlayerMeleeCone>(0, 0);  // only grazing the 4-pixel margin
  cone.speed = 0;
  // Stops the cone's alarm from running, so that it stays for all the steps below.
  cone.alarm[0] = -1;  // a swing held over it for several steps
  // Puts the cone's left edge at b.x + 35: outside the 32-pixel cell, but within the margin that
  // ends at 36.
  cone.x = b.x + 35 - (cone.bbox_left() - cone.x);
  cone.y = b.y;
  const eng::InstanceId id = b.id;
  // From 19, the steps leave 14, 9 and 4; the next takes it to -1 and the barricade falls.
  for (double want : {14, 9, 4}) {
    step();
    ASSERT_TRUE(eng::instance_exists(id));
    EXPECT_EQ(b.hp, want);
  }
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(closed_at(656, 336).enemies_all);
  EXPECT_FALSE(closed_at(656, 336).enemies_walls);
}

TEST_F(MissionStructureTest, EveryDefendedStructureLostCountsOnTheObjectivePanel) {
  start_building(0, 0);
  const eng::InstanceId panel = eng::instance_create<obj_ObjectivePanel>(0, 0);
  auto& hut = make<obj_DefensiveAlliedZezeruHut>(640, 640);
  auto& tent = make<obj_DefensiveTent>(960, 640);
  EXPECT_EQ(hut.title, "Allied Zezeru Hut");
  EXPECT_EQ(tent.startHealth, 2000);
  EXPECT_EQ(tent.targetPriority, 5);
  EXPECT_TRUE(eng::as<obj_ZezeruLight>(hut.light));
  EXPECT_EQ(tent.light, eng::noone);
  // 640 and 704 are cells of the hut and 992 is the tent's second cell, so more than the corner
  // cell of each is checked.
  for (double x : {640, 704, 992}) {
    EXPECT_TRUE(closed_at(x + 16, 656).enemies_all) << x;
    EXPECT_FALSE(closed_at(x + 16, 656).enemies_walls) << x;
  }
  // Read while the hut still exists, to check at the end that its light went with it.
  const eng::InstanceId hut_light = hut.light;
  tent.hp = 0;  // falls in its step
  step();
  // Destroyed directly with its hit points intact, so the total of 2 needs the tally to sit in
  // destroy.
  eng::instance_destroy(hut.id);  // a demolition counts too
  EXPECT_EQ(eng::get(panel, &obj_ObjectivePanel::defensiveObjectivesLost, 0.0), 2);
  EXPECT_FALSE(eng::instance_exists(hut_light));
  EXPECT_FALSE(closed_at(656, 656).enemies_all);
  EXPECT_FALSE(closed_at(992, 656).enemies_all);
}

TEST_F(MissionStructureTest, ThePortalStandsAtNoHitPointsAndSwirlsOnlyOnScreen) {
  start_building(0, 0);
  auto& portal = make<obj_AscensionPortal>(448, 384);  // beside the commander, on screen
  EXPECT_EQ(portal.targetPriority, 100);
  EXPECT_TRUE(closed_at(460, 390).enemies_all);
  EXPECT_TRUE(closed_at(460, 390).enemies_walls);
  portal.hp = -5;
  const int before = eng::part_particles_count(global.P_System);
  step();
  EXPECT_TRUE(eng::instance_exists(portal.id));
  EXPECT_EQ(portal.hp, -5);  // nothing repairs it either
  // One step makes 10 + 200 particles; the comparison is a lower bound, so particles from
  // elsewhere do no harm.
  EXPECT_GE(eng::part_particles_count(global.P_System) - before, 210);
  global.Paused = 1;
  const int paused = eng::part_particles_count(global.P_System);
  step();
  EXPECT_EQ(eng::part_particles_count(global.P_System), paused);
  global.Paused = 0;
  portal.x = 4000;  // off screen
  // Cleared so that the count after the step shows only what that step made.
  eng::part_particles_clear(global.P_System);
  step();
  EXPECT_EQ(eng::part_particles_count(global.P_System), 0);
  // Moved back first, because destroy opens the cell at the portal's current position.
  portal.x = 448;
  eng::instance_destroy(portal.id);
  EXPECT_FALSE(closed_at(460, 390).enemies_all);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Rubble>()), 1);
}

}  // namespace
}  // namespace game::test
