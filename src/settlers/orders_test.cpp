// Orders to the selected unit through the window's clicks: a target, a home or a guard point by
// the unit's kind, the acknowledgement and the marker; and releasing a claim.
#include "settlers/orders.h"

#include "economy/hubs.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "hud/target_marker.h"
#include "settlers/settler_test_support.h"
#include "soldiers/soldiers.h"
#include "world/mineable_block.h"

namespace game::test {
namespace {

class OrdersTest : public SettlerTest {
 protected:
  /// Selects the unit with a left click on it, then right-clicks room point (x, y).
  static void order(eng::InstanceId unit, double x, double y) {
    const eng::Instance& u = *eng::find_active(unit);
    click_at((u.bbox_left() + u.bbox_right() + 1) / 2, (u.bbox_top() + u.bbox_bottom() + 1) / 2);
    click_at(x, y, eng::mb_right);
  }
  static int markers() { return eng::instance_number(eng::object_index_of<obj_SetTarget>()); }
  static bool acknowledged() {
    return playing("sfx_WorkerCommand01") || playing("sfx_WorkerCommand02") ||
           playing("sfx_WorkerCommand03");
  }
};

TEST_F(OrdersTest, AMinerRightClickedOntoRockTakesItOntoItsCampJoinsItAndOnGroundOnlyAnswers) {
  start_commander(100, 100,
                  {at("obj_Miner", kX, kY), at("obj_MineableBlock", kX + 192, kY),
                   at("obj_MiningCamp", kX, kY + 192)});
  auto& miner = the<obj_Miner>();
  order(miner.id, kX + 192 + 16, kY + 16);
  EXPECT_EQ(miner.target, the<obj_MineableBlock>().id);
  EXPECT_TRUE(acknowledged());
  EXPECT_EQ(markers(), 1);
  order(miner.id, kX + 48, kY + 192 + 48);
  EXPECT_EQ(miner.home, the<obj_MiningCamp>().id);
  const eng::InstanceId before = miner.target;
  step(4);  // the markers of the earlier orders have played out
  ASSERT_EQ(markers(), 0);
  order(miner.id, kX + 600, kY + 600);
  EXPECT_EQ(miner.target, before);
  EXPECT_EQ(markers(), 1);
  EXPECT_EQ(controller().cursorMode, 0);
}

TEST_F(OrdersTest, ASoldierOrHeroOnGroundGetsAGuardPointAndOnAnEnemyItsTarget) {
  start_commander(100, 100, {at("obj_PlayerSoldier", kX, kY), at("obj_HeroParent", kX, kY + 300)});
  auto& soldier = the<obj_PlayerSoldier>();
  auto& hero = the<obj_HeroParent>();
  soldier.follow = 1;
  order(soldier.id, kX + 500, kY + 20);
  EXPECT_EQ(soldier.follow, 0);
  EXPECT_EQ(soldier.homeX, kX + 500);
  EXPECT_EQ(soldier.homeY, kY + 20);
  // An enemy within the hero's reach, so its target upkeep keeps it.
  auto& enemy =
      *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(kX + 100, kY + 300));
  enemy.sprite_index = eng::asset_get_index("spr_MinerWalk01");
  enemy.hp = 1e6;
  const double spot = hero.homeX;
  order(hero.id, kX + 100, kY + 300);
  EXPECT_EQ(hero.target, enemy.id);
  EXPECT_EQ(hero.homeX, spot);
  order(hero.id, kX + 700, kY + 650);
  EXPECT_EQ(hero.homeX, kX + 700);
  EXPECT_EQ(hero.homeY, kY + 650);
}

TEST_F(OrdersTest, AUnitOfNoOrderKindStillAnswersAndTheReleaseOfAClaimForgetsTheTarget) {
  start_commander(100, 100,
                  {at("obj_Scientist", kX, kY), at("obj_MineableBlock", kX + 192, kY),
                   at("obj_Miner", kX, kY + 300)});
  EXPECT_EQ(scr_set_target(the<obj_Scientist>().id), -1);
  auto& miner = the<obj_Miner>();
  auto& rock = the<obj_MineableBlock>();
  miner.target = rock.id;
  rock.isTargeted = miner.id;
  rock.beingThresked = 1;
  scr_deselect_target(miner);
  EXPECT_EQ(miner.target, eng::noone);
  EXPECT_EQ(rock.isTargeted, 0);
  EXPECT_EQ(rock.beingThresked, 0);
  miner.target = 987654;  // a vanished target stays named
  scr_deselect_target(miner);
  EXPECT_EQ(miner.target, 987654);
  EXPECT_EQ(scr_set_target_for_npc(rock.id, kX, kY), -1);
  EXPECT_EQ(scr_play_command_sfx(eng::noone), -1);
}

}  // namespace
}  // namespace game::test
