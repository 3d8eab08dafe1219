// The moveable stone: it snaps to a cell centre, the commander takes it from close by and sets it
// down ahead of himself, and an explosion crushes it.
#include "world/stone.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "player/explosion.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class StoneTest : public GameTest {};

TEST_F(StoneTest, AStoneSitsAtTheCentreOfItsCell) {
  start_commander(100, 100, {at("obj_MoveableStone", 650, 661)});
  EXPECT_EQ(the<obj_MoveableStone>().x, 656);
  EXPECT_EQ(the<obj_MoveableStone>().y, 688) << "661 snaps to 672, then to its cell's centre";
}

TEST_F(StoneTest, TheCommanderTakesAStoneFromCloseByAndSetsItDownLater) {
  start_commander(600, 656, {at("obj_MoveableStone", 640, 640)});
  obj_Player& p = me();
  const eng::InstanceId stone = the<obj_MoveableStone>().id;
  for (const double gap : {32.0, 31.0}) {
    SCOPED_TRACE(gap);
    p.x = p.x - (gap - eng::as<eng::Instance>(stone)->distance_to_object(p.id));
    ASSERT_EQ(eng::as<eng::Instance>(stone)->distance_to_object(p.id), gap);
    right_click(stone);
    EXPECT_EQ(eng::instance_exists(stone), gap >= 32);
    EXPECT_EQ(p.hasStone, gap >= 32 ? 0 : 1);
  }
  EXPECT_FALSE(playing("sfx_TooFar")) << "a stone out of reach says nothing";
  EXPECT_FALSE(eng::first<obj_MoveableStone>()) << "the click that takes it sets none down";
  right_click(p.id);  // anywhere: the next release puts it down
  EXPECT_EQ(p.hasStone, 0);
  EXPECT_TRUE(eng::first<obj_MoveableStone>());
}

TEST_F(StoneTest, AnExplosionCrushesAStone) {
  start_commander(100, 100, {at("obj_MoveableStone", 640, 640)});
  const eng::InstanceId stone = the<obj_MoveableStone>().id;
  auto* blast = eng::as<obj_EnemyExplosion>(eng::instance_create<obj_EnemyExplosion>(656, 656));
  blast->alarm[0] = 2;  // made outside a step, it lives into the next step's collisions
  step();
  EXPECT_FALSE(eng::instance_exists(stone));
}

}  // namespace
}  // namespace game::test
