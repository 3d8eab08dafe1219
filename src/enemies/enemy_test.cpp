// The data-driven enemy until its kinds come: its look, the shots it takes and its fall.
#include "enemies/enemy.h"

#include "construction/construction_test_support.h"
#include "engine/assets.h"
#include "player/projectile.h"

namespace game::test {
namespace {

class GenericEnemyTest : public BuildTest {};

TEST_F(GenericEnemyTest, ItTakesEachShotOfAnotherSideWholeAndFallsAtNoHitPoints) {
  start_building(0, 0);
  auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(900, 300));
  EXPECT_EQ(e.sprite_index, eng::asset_get_index("spr_DemonSoldierWalking"));
  e.hp = 10;
  const eng::InstanceId mine = scr_create_projectile_simple(e.x, e.y, 0, 0, 30, 0, 4);
  const eng::InstanceId theirs = scr_create_projectile_simple(e.x, e.y, 1, 0, 30, 0, 4);
  step();
  EXPECT_EQ(e.hp, 6);
  EXPECT_FALSE(eng::instance_exists(mine));
  EXPECT_TRUE(eng::instance_exists(theirs));  // its own side's shot passes
  eng::instance_destroy(theirs);
  scr_create_projectile_simple(e.x, e.y, 0, 0, 30, 0, 6);
  const eng::InstanceId id = e.id;
  step();  // the hit comes in the collisions, after the step that looks at its hit points
  EXPECT_EQ(e.hp, 0);
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

}  // namespace
}  // namespace game::test
