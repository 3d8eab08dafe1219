// Hit points, full health, side and origin as each family gives them to skills, including the
// kinds that have none of them.
#include "game/combatant.h"

#include <gtest/gtest.h>

#include <functional>

#include "construction/structure.h"
#include "enemies/enemy.h"
#include "enemy_command/deep_dwellers.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "player/player.h"
#include "world/barrier.h"
#include "world/wildlife.h"

namespace game::test {
namespace {

class CombatantTest : public GameTest {};

/// Every field a family might answer from is set to its own number (hp 11, full health 12, side
/// 13, origin 14), so an answer shows which field it came from; 0 and -1 are the "none" answers.
struct Kind {
  const char* object;
  std::function<void(eng::Instance&)> mark;
  double hp, full, side, centred;  ///< hp -1: no hit points
};

template <class T>
std::function<void(eng::Instance&)> marks(void (*set)(T&)) {
  return [set](eng::Instance& i) { set(dynamic_cast<T&>(i)); };
}

TEST_F(CombatantTest, EachFamilyAnswersFromItsOwnFieldsAndTheRestAnswerNone) {
  const Kind kKinds[] = {
      {"obj_Wall", marks<obj_Structure>([](obj_Structure& s) {
         s.hp = 11, s.startHealth = 12, s.faction = 13, s.originAtCenter = 14;
       }),
       11, 12, 13, 14},
      // A barrier that is no structure belongs to no side.
      {"obj_RockWall", marks<obj_Barrier>([](obj_Barrier& b) {
         b.hp = 11, b.startHealth = 12, b.originAtCenter = 14;
       }),
       11, 12, -1, 14},
      {"obj_MobSpawner", marks<obj_EnemyStructure>([](obj_EnemyStructure& s) {
         s.hp = 11, s.startHealth = 12, s.faction = 13;
       }),
       11, 12, 13, 0},
      // Shots aim half a sprite past the data-driven enemy's position, though that is its centre.
      {"obj_GenericEnemy", marks<obj_GenericEnemy>([](obj_GenericEnemy& e) {
         e.hp = 11, e.startHealth = 12, e.faction = 13, e.originAtCenter = 14;
       }),
       11, 12, 13, 0},
      {"obj_Soldier", marks<obj_Enemy>([](obj_Enemy& e) {
         e.hp = 11, e.startHealth = 12, e.faction = 13;
       }),
       11, 12, 13, 0},
      {"obj_AmbientDeer", marks<WildAnimal>([](WildAnimal& a) {
         a.hp = 11, a.startHealth = 12, a.faction = 13, a.originAtCenter = 14;
       }),
       11, 12, 13, 14},
      {"obj_DeepDwellerTree", marks<obj_DeepDwellerTree>([](obj_DeepDwellerTree& t) {
         t.hp = 11, t.startHealth = 12, t.faction = 13;
       }),
       11, 12, 13, 0},
      // The commander's health is the global one.
      {"obj_Player", marks<obj_Player>([](obj_Player& p) { p.originAtCenter = 14; }), -1, 0, -1,
       14},
      {"obj_BlockBase", [](eng::Instance&) {}, -1, 0, -1, 0},
  };
  for (const Kind& k : kKinds) {
    TearDown();
    SetUp();
    start_room(play_room());
    eng::Instance& inst =
        *eng::find_instance(eng::instance_create(320, 320, eng::objects().find(k.object)));
    k.mark(inst);
    const double* hp = hp_of(inst);
    if (k.hp < 0) {
      EXPECT_EQ(hp, nullptr) << k.object;
    } else {
      ASSERT_NE(hp, nullptr) << k.object;
      EXPECT_EQ(*hp, k.hp) << k.object;
    }
    EXPECT_EQ(start_health_of(inst), k.full) << k.object;
    EXPECT_EQ(faction_of(inst), k.side) << k.object;
    EXPECT_EQ(origin_at_center_of(inst), k.centred) << k.object;
  }
}

}  // namespace
}  // namespace game::test
