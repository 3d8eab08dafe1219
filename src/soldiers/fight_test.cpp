// A battalion against placed enemies: the soldiers pick them off from their spots and the
// summary counts the kills; an enemy's battalion may soften the shots it takes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "engine/runtime.h"
#include "player/projectile.h"
#include "session/summary.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class SoldiersFightTest : public GameTest {};

TEST_F(SoldiersFightTest, ABattalionShootsThePlacedEnemiesDead) {
  std::vector<eng::PlacedInstance> placed;
  for (int i = 0; i < 3; ++i) placed.push_back(at("obj_GenericEnemy", 1200, 900 + 40 * i));
  start_commander(200, 200, placed);
  auto& b =
      *eng::as<obj_PlayerSoldierBattalion>(eng::instance_create<obj_PlayerSoldierBattalion>(0, 0));
  for (double kind : {0, 4, 6, 2}) {
    const eng::InstanceId s = eng::instance_create<obj_PlayerSoldier>(1000, 900);
    scr_transform_soldier(s, kind);
    scr_add_to_battalion(s, b.id);
  }
  for (auto* e : all_of<obj_GenericEnemy>()) {
    e->hp = 60;
    e->isStationary = 1;  // they hold their posts within the battalion's reach
  }
  // Ordered within reach of the enemies: the battalion forms up and opens fire.
  scr_move_player_soldier_battalion(b.id, 1050, 940);
  for (int i = 0; i < 900 && eng::instance_number(eng::object_index_of<obj_GenericEnemy>()) > 0;
       ++i)
    step();
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_GenericEnemy>()), 0);
  std::ostringstream summary;
  write_summary(summary);
  EXPECT_NE(summary.str().find("kills.obj_GenericEnemy = 3\n"), std::string::npos) << summary.str();
  EXPECT_NE(summary.str().find("soldier.4 = "), std::string::npos);
}

TEST_F(SoldiersFightTest, ShotsAtAnEnemyAreScaledByItsBattalionsDefenceBonus) {
  start_commander(200, 200);
  for (const auto& [bonus, left] : {std::pair{0.5, 95.0}, std::pair{0.0, 90.0}}) {
    // A battalion of its own each time: one with no units in its list goes within a second.
    auto& b = *eng::as<obj_Battalion>(eng::instance_create<obj_Battalion>(0, 0));
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(1000, 1000));
    e.hp = 100;
    e.battalion = b.id;
    b.defenseBonus = bonus;
    scr_create_projectile_simple(1000, 1000, 0, 0, 30, 0, 10);
    step();
    EXPECT_EQ(e.hp, left) << bonus;
    // A shot of its own side passes.
    scr_create_projectile_simple(1000, 1000, e.faction, 0, 30, 0, 10);
    step();
    EXPECT_EQ(e.hp, left) << bonus;
    e.instance_destroy();
    step(31);
  }
}

}  // namespace
}  // namespace game::test
