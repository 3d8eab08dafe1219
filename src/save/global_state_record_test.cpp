// The global state in a save: the difficulty a load reads is the one the enemies are then scaled
// by, through the difficulty controller.
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "game/difficulty_controller.h"
#include "game/globals.h"
#include "save/fixed_records.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

class GlobalStateRecordTest : public SaveRecordTest {};

TEST_F(GlobalStateRecordTest, ALoadedDifficultyReachesTheDifficultyController) {
  start_room(play_room());
  step();
  auto& holder = *eng::first<obj_DifficultyController>();
  // Each of the four levels is taken; a number that names none keeps the level in play.
  const struct {
    double saved, controller;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {-1, 1}, {2.5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    global.difficulty = c.saved;
    eng::IniFile file;
    save::global_state_record().write(file);
    global.difficulty = 1;
    holder.currentDifficulty = 1;
    save::global_state_record().read(file);
    EXPECT_EQ(global.difficulty, c.saved);
    EXPECT_EQ(holder.currentDifficulty, c.controller);
  }
}

}  // namespace
}  // namespace game::test
