// The Zezeru builder: its grid, its idle timers and its search for a construction site.
#include "enemies/zezeru_builder.h"

#include <gtest/gtest.h>

#include "construction/construction_test_support.h"
#include "engine/assets.h"
#include "engine/motion.h"
#include "player/projectile.h"

namespace game::test {
namespace {

class ZezeruBuilderTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_building(0, 0);
  }
  static obj_ZezeruBuilder& builder(double x = 900, double y = 300) {
    return *eng::as<obj_ZezeruBuilder>(eng::instance_create<obj_ZezeruBuilder>(x, y));
  }
  static eng::InstanceId site(double x, double y) {
    return eng::instance_create(x, y, eng::objects().find("obj_ZezeruConstructionNode"));
  }
};

TEST_F(ZezeruBuilderTest, ItArmsNothingAndWaitsWithItsOwnGrid) {
  auto& b = builder();
  EXPECT_EQ(b.state, obj_ZezeruBuilder::kLooking);
  EXPECT_EQ(b.sprite_index, eng::asset_get_index("spr_ZezeruMeleeWalk"));
  EXPECT_EQ(b.spriteGather, eng::asset_get_index("spr_ZezeruMeleeAttack"));
  EXPECT_EQ(b.spriteDie, eng::asset_get_index("spr_ZezeruMeleeDeath"));
  for (int n = 0; n < 12; ++n) EXPECT_EQ(b.alarm[n], -1) << "alarm " << n;
  // A grid as large as the room in whole cells, nothing in it closed.
  const eng::AssetIndex route = eng::path_add();
  EXPECT_TRUE(eng::mp_grid_path(b.blockGrid, route, 16, 16, 1000, 1000, false));
  // No battalion is founded and no target looked for.
  step(400);
  EXPECT_EQ(b.battalion, eng::noone);
  EXPECT_EQ(b.target, eng::noone);
}

TEST_F(ZezeruBuilderTest, ItsSearchTakesTheNearestSiteOrGivesUpWithoutAny) {
  auto& b = builder();
  b.find_site();
  EXPECT_EQ(b.state, obj_ZezeruBuilder::kLooking);
  EXPECT_EQ(b.alarm[0], -1);  // without a site it does not try again
  site(1400, 300);
  const eng::InstanceId nearer = site(800, 320);
  b.image_speed = 0;
  b.alarm[0] = 1;
  step();
  EXPECT_EQ(b.target, nearer);
  EXPECT_EQ(b.state, obj_ZezeruBuilder::kSiteFound);
  EXPECT_EQ(b.sprite_index, b.spriteWalk);
  EXPECT_EQ(b.image_speed, 0.5);
}

TEST_F(ZezeruBuilderTest, ItTakesShotsButOnlyEndsWhenDestroyed) {
  auto& b = builder();
  b.hp = 5;
  scr_create_projectile_simple(b.x, b.y, 0, 0, 30, 0, 10);
  step(3);
  EXPECT_EQ(b.hp, -5);
  EXPECT_TRUE(eng::instance_exists(b.id));
  const eng::MpGridId grid = b.blockGrid;
  eng::instance_destroy(b.id);
  // Its grid went with it: the id now names nothing that plans.
  EXPECT_FALSE(eng::mp_grid_path(grid, eng::path_add(), 16, 16, 100, 100, false));
}

}  // namespace
}  // namespace game::test
