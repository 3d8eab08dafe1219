// The escorted scientist: kind 9, a follower and a speaker from his creation, unarmed, slow to
// heal, and released only by his missions.
#include <gtest/gtest.h>

#include "dialogue/dialog_controller.h"
#include "enemies/enemy.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "settlers/danger.h"
#include "settlers/orders.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class ScientistTest : public GameTest {
 protected:
  static obj_Scientist& scientist(double x = 400, double y = 400) {
    return *eng::as<obj_Scientist>(eng::instance_create<obj_Scientist>(x, y));
  }
};

TEST_F(ScientistTest, HeFollowsSpeaksAndCarriesNoSkill) {
  start_commander(100, 100);
  auto& s = scientist();
  EXPECT_EQ(s.title, "Scientist");
  EXPECT_EQ(s.hp, 1000);
  EXPECT_EQ(s.follow, 1);
  EXPECT_EQ(eng::ds_map_find_value(eng::first<obj_DialogController>()->charMap, "scientist").real(),
            s.id);
  EXPECT_EQ(s.skill0, eng::noone);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Skill>()), 0);
  EXPECT_EQ(s.alarm[0], 299970);
  EXPECT_EQ(s.alarm[3], 300);
  EXPECT_EQ(s.alarm[4], -1);
  // An enemy at his side is never his target.
  eng::instance_create<obj_GenericEnemy>(420, 400);
  step(3);
  EXPECT_EQ(s.target, eng::noone);
  // Orders change neither his following nor his home.
  const double home = s.homeX;
  scr_set_target_for_npc(s.id, 900, 900);
  EXPECT_EQ(s.follow, 1);
  EXPECT_EQ(s.homeX, home);
}

TEST_F(ScientistTest, HeHealsAPointEveryTenSecondsWhateverTheBonuses) {
  start_commander(100, 100);
  eng::first<obj_PlayerUpgradesController>()->hasRegenBoost1 = 1;
  auto& s = scientist();
  s.hp = 999;
  s.alarm[3] = 1;
  step();
  EXPECT_EQ(s.hp, 1000);
  EXPECT_EQ(s.alarm[3], 300);
  s.alarm[3] = 1;
  step();
  EXPECT_EQ(s.hp, 1000);
}

TEST_F(ScientistTest, HeFallsBelowOneHitPointAndLeavesTheFollowers) {
  start_commander(100, 100);
  auto& s = scientist();
  const eng::InstanceId id = s.id;
  s.hp = 0.5;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_NPCDeath>()), 1);
  EXPECT_EQ(eng::ds_list_find_index(me().followers, static_cast<double>(id)), -1);
}

}  // namespace
}  // namespace game::test
