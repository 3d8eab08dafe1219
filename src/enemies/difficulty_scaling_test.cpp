// Enemy numbers scaled by the chosen difficulty.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "game/game_test_support.h"
#include "game/globals.h"

namespace game {
namespace {

// Runs the scaling against a started room for each difficulty, then without any room.
class DifficultyScalingTest : public test::GameTest {};

TEST_F(DifficultyScalingTest, EachDifficultyScalesAndRoundsUp) {
  struct Case {
    double difficulty, value, scaled;
  };
  const Case cases[] = {{0, 10, 7}, {0, 3, 2}, {1, 10, 10}, {1, 7.5, 7.5},
                        {2, 5, 8},  {2, 4, 6}, {3, 2.5, 5}, {3, 7, 14}};
  for (const Case& c : cases) {
    // The difficulty is set after the reset and before the room starts, since the scaling reads
    // the controller and not this global.
    eng::reset_runtime();
    global.difficulty = c.difficulty;
    start_room(play_room());
    EXPECT_EQ(scr_modify_based_on_difficulty(c.value), c.scaled)
        << "difficulty " << c.difficulty << ", value " << c.value;
  }
}

// No room is started, so the fallback difficulty of 1 returns 9 unchanged.
TEST_F(DifficultyScalingTest, WithoutADifficultyHolderNumbersStay) {
  EXPECT_EQ(scr_modify_based_on_difficulty(9), 9);
}

}  // namespace
}  // namespace game
