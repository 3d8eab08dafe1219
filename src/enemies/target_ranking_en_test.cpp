// The enemies' choice of target: distance, attractiveness and crowding against the commander.
#include "enemies/target_ranking_en.h"

#include <gtest/gtest.h>

#include <vector>

#include "construction/structure.h"
#include "enemies/enemy.h"
#include "engine/runtime.h"
#include "player/player.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kCommanderX = 100, kCommanderY = 100;

class EnemyTargetRankingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_commander(kCommanderX, kCommanderY);
  }
  /// Commander and enemy as points, so every distance is a plain offset.
  obj_GenericEnemy& enemy_at(double commander_distance) {
    me().sprite_index = -1;
    me().mask_index = -1;
    auto& e = *eng::as<obj_GenericEnemy>(
        eng::instance_create<obj_GenericEnemy>(kCommanderX + commander_distance, kCommanderY));
    e.sprite_index = -1;
    return e;
  }
  static obj_Structure& structure_at(double x, double y, double priority, double crowd) {
    auto& s = *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(x, y));
    s.sprite_index = -1;
    s.targetPriority = priority;
    s.targetedBy = crowd;
    return s;
  }
};

struct Candidate {
  double below;  ///< pixels below the enemy
  double priority;
  double crowd;  ///< enemies already on it
};
struct RankCase {
  const char* what;
  double commanderDistance;
  double commanderCrowd;
  double distMod;
  std::vector<Candidate> candidates;  ///< created in this order
  int chosen;                         ///< index into candidates, -1 the commander
};

TEST_F(EnemyTargetRankingTest, LowestScoreOfDistanceAndCrowdingOverAttractiveness) {
  const RankCase cases[] = {
      // 12.85 against a settler's 120 and a wall's 3000.
      {"the commander beats a far settler and a near wall",
       300,
       2,
       1,
       {{400, 10, 0}, {100, 0.1, 0}},
       -1},
      {"a settler at the door scores 1 and beats the commander's 7.2", 192, 0, 1, {{0, 10, 0}}, 0},
      {"a nearer settler wins", 5000, 0, 1, {{300, 10, 0}, {200, 10, 0}}, 1},
      {"crowding: three on the near one send it to the farther",
       5000,
       0,
       1,
       {{100, 10, 3}, {150, 10, 0}},
       1},
      {"crowding on the commander counts too", 400, 4, 1, {{420, 80, 0}}, 0},
      {"without it he wins", 400, 0, 1, {{420, 80, 0}}, -1},
      {"equal scores: the first created", 5000, 0, 1, {{200, 10, 0}, {100, 5, 0}}, 0},
      {"scores below 1 tie at 1: the first created", 5000, 0, 1, {{2, 10, 0}, {0, 100, 0}}, 0},
      {"a structure scoring the commander's own loses to him", 400, 0, 1, {{400, 80, 0}}, -1},
      {"distance weight 1: the settler", 1200, 0, 1, {{100, 10, 0}}, 0},
      {"distance weight 2: the commander", 1200, 0, 2, {{100, 10, 0}}, -1},
      // 1.5 against his 11.25: the gap's square is past what a 32-bit count holds.
      {"a structure 50,000 pixels off is measured all the way", 300, 0, 1, {{50000, 1e5, 0}}, 0},
      // (-300 + 256) / 1 is below 1, though its crowding alone would lose to him.
      {"a negative distance weight lowers a crowded score", 5000, 0, -1, {{100, 1, 4}}, 0},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.what);
    obj_GenericEnemy& e = enemy_at(c.commanderDistance);
    e.distMod = c.distMod;
    me().targetedBy = c.commanderCrowd;
    std::vector<obj_Structure*> made;
    for (const Candidate& k : c.candidates)
      made.push_back(&structure_at(e.x, e.y + k.below, k.priority, k.crowd));

    const eng::InstanceId got = scr_rank_targets_en(e);
    EXPECT_EQ(e.playerDistance, c.commanderDistance);
    EXPECT_GE(e.queue, 0);
    EXPECT_FALSE(eng::ds_exists(e.queue, eng::ds_type_priority));
    if (c.chosen < 0) {
      EXPECT_EQ(got, eng::object_index_of<obj_Player>());
      EXPECT_EQ(me().targetedBy, c.commanderCrowd + 1);
    } else {
      const obj_Structure& won = *made[static_cast<std::size_t>(c.chosen)];
      EXPECT_EQ(got, won.id);
      EXPECT_EQ(won.targetedBy, c.candidates[static_cast<std::size_t>(c.chosen)].crowd + 1);
      EXPECT_EQ(me().targetedBy, c.commanderCrowd);
    }
    for (obj_Structure* s : made) s->instance_destroy();
    e.instance_destroy();
  }
}

TEST_F(EnemyTargetRankingTest, TheCommanderIsTakenUnweighedWhenNearOrAlone) {
  obj_GenericEnemy& e = enemy_at(1000);
  e.playerDistance = -7;
  me().targetedBy = 0;
  for (int call = 1; call <= 3; ++call) {
    EXPECT_EQ(scr_rank_targets_en(e), eng::object_index_of<obj_Player>());
    EXPECT_EQ(me().targetedBy, call);
  }
  EXPECT_EQ(e.playerDistance, -7);  // nothing was ranked
  EXPECT_EQ(e.queue, -1);

  // 191 pixels away he wins outright over a settler at the enemy's feet; at 192 the ranking runs
  // and the settler wins.
  obj_Structure& settler = structure_at(e.x, e.y, 10, 0);
  e.x = kCommanderX + 191;
  settler.x = e.x;
  EXPECT_EQ(scr_rank_targets_en(e), eng::object_index_of<obj_Player>());
  EXPECT_EQ(e.playerDistance, -7);
  e.x = kCommanderX + 192;
  settler.x = e.x;
  EXPECT_EQ(scr_rank_targets_en(e), settler.id);
  EXPECT_EQ(e.playerDistance, 192);
}

TEST_F(EnemyTargetRankingTest, EveryPickRaisesTheCountAndInactiveStructuresAreNoCandidates) {
  obj_GenericEnemy& e = enemy_at(3000);
  obj_Structure& asleep = structure_at(e.x, e.y, 100, 0);
  obj_Structure& settler = structure_at(e.x, e.y + 50, 10, 0);
  eng::instance_deactivate_object(asleep.id);
  for (int call = 0; call < 10; ++call) EXPECT_EQ(scr_rank_targets_en(e), settler.id);
  EXPECT_EQ(settler.targetedBy, 10);
  EXPECT_EQ(asleep.targetedBy, 0);
  // Its score is now (150 + 640) / 10 = 79: the commander at 3000 pixels (112.5) still loses,
  // a fresh settler 250 pixels away (75) wins.
  obj_Structure& fresh = structure_at(e.x, e.y + 250, 10, 0);
  EXPECT_EQ(scr_rank_targets_en(e), fresh.id);
}

}  // namespace
}  // namespace game::test
