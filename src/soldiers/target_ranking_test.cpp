// The soldiers' choice of target: priority first, within the skill's range and 192 pixels.
#include "soldiers/target_ranking.h"

#include <gtest/gtest.h>

#include <vector>

#include "construction/structure.h"
#include "enemies/enemy.h"
#include "engine/runtime.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 1000, kY = 1000;

class TargetRankingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_commander(100, 100);
    // A soldier without a sprite is a point, so distances are plain offsets.
    soldier = eng::as<obj_PlayerSoldier>(eng::instance_create<obj_PlayerSoldier>(kX, kY));
    soldier->sprite_index = -1;
  }
  obj_PlayerSoldier* soldier = nullptr;
};

struct Candidate {
  bool unit;  ///< an enemy unit, else an enemy structure
  double dx;  ///< pixels to the soldier's right
  double priority;
};
struct RankCase {
  const char* what;
  std::vector<Candidate> candidates;  ///< created in this order
  double range;
  int chosen;  ///< index into candidates, -1 for none
};

TEST_F(TargetRankingTest, HighestPriorityWithinRangeAndReach) {
  const RankCase cases[] = {
      {"a unit beats a nearer building", {{true, 100, 10}, {false, 10, 1}}, 250, 0},
      {"a building beats a nearer wall", {{false, 5, 0.001}, {false, 150, 5}}, 250, 1},
      {"a far unit beats a wall at the door", {{false, 5, 0.001}, {true, 190, 10}}, 700, 1},
      {"equals: the first created, not the nearest", {{true, 150, 10}, {true, 50, 10}}, 250, 0},
      {"units before buildings of the same priority", {{false, 20, 10}, {true, 60, 10}}, 250, 1},
      {"in range but past 192 pixels", {{true, 300, 10}}, 700, -1},
      {"in reach but out of range", {{true, 150, 10}}, 120, -1},
      {"a better one out of reach is passed over", {{true, 250, 10}, {false, 100, 1}}, 700, 1},
      {"no enemies", {}, 700, -1},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<eng::InstanceId> ids;
    for (const Candidate& k : c.candidates) {
      if (k.unit) {
        auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(kX + k.dx, kY));
        e.targetPriority = k.priority;
        ids.push_back(e.id);
      } else {
        auto& s =
            *eng::as<obj_EnemyStructure>(eng::instance_create<obj_EnemyStructure>(kX + k.dx, kY));
        s.targetPriority = k.priority;
        ids.push_back(s.id);
      }
    }
    const eng::InstanceId got = scr_rank_targets_psoldier(*soldier, soldier->id, c.range);
    EXPECT_EQ(got, c.chosen < 0 ? eng::noone : ids[static_cast<std::size_t>(c.chosen)]);
    EXPECT_EQ(soldier->queue, -1);
    for (eng::InstanceId id : ids) eng::instance_destroy(id);
  }
}

TEST_F(TargetRankingTest, TargetIsKeptWithin192Pixels) {
  auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(kX + 192, kY));
  e.sprite_index = -1;  // a point, so the reach is counted from centre to centre
  EXPECT_EQ(scr_player_soldier_can_shoot_target(soldier->id, e.id), 1);
  e.x = kX + 193;
  EXPECT_EQ(scr_player_soldier_can_shoot_target(soldier->id, e.id), 0);
  EXPECT_EQ(scr_player_soldier_can_shoot_target(soldier->id, eng::noone), 0);
  // Whatever the side: an enemy structure of the player's own faction is still a candidate.
  auto& odd = *eng::as<obj_EnemyStructure>(eng::instance_create<obj_EnemyStructure>(kX, kY + 50));
  odd.faction = 0;
  EXPECT_EQ(scr_rank_targets_psoldier(*soldier, soldier->id, 250), odd.id);
  odd.instance_destroy();
  EXPECT_EQ(scr_player_soldier_can_shoot_target(soldier->id, odd.id), 0);
  // A soldier that is gone can shoot nothing, so nothing is chosen.
  e.x = kX + 10;
  const eng::InstanceId gone = soldier->id;
  soldier->instance_destroy();
  EXPECT_EQ(scr_player_soldier_can_shoot_target(gone, e.id), 0);
}

}  // namespace
}  // namespace game::test
