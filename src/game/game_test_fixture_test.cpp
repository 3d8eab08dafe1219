// The headless test fixture: whatever one test leaves behind in the program-wide state (the
// random sequence, the summary's tallies), the next starts as a new program does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/random.h"
#include "game/game_test_support.h"
#include "game/run_record.h"
#include "session/summary.h"

namespace game::test {
namespace {

class FreshProgramTest : public GameTest {
 protected:
  static std::string summary() {
    std::ostringstream out;
    write_summary(out);
    return out.str();
  }
};

// The two run in this order in one process: the first leaves its traces for the second.
TEST_F(FreshProgramTest, ATestDrawsRandomNumbersAndNotesWhatBefellTheColony) {
  start_room(play_room());
  for (int i = 0; i < 10; ++i) eng::random(1);
  note_kill("obj_GenericEnemy");
  note_loss("obj_Wall", false);
  note_round_spent("shotgun");
  note_dialog_line("scientist", "sfx_P01M01_004", "Scientist: Cross the bridge.");
  EXPECT_NE(summary().find("kills.obj_GenericEnemy = 1\n"), std::string::npos);
}

TEST_F(FreshProgramTest, TheNextStartsOnTheFirstSeedWithNothingNoted) {
  const double first = eng::random(1);
  eng::random_set_seed(0);
  EXPECT_EQ(first, eng::random(1)) << "the sequence a new program starts with";
  const std::string out = summary();
  for (const char* left : {"kills.", "lost.", "roundsSpent.", "dialog."})
    EXPECT_EQ(out.find(left), std::string::npos) << left << " in\n" << out;
}

// A test's files go with it: the temporary folder holds no user folder of this process after it.
TEST_F(FreshProgramTest, ItsUserFolderGoesWhenItEnds) {
  const std::filesystem::path dir = user_dir();
  std::ofstream(dir / "settings.ini") << "[setting]\n";
  ASSERT_TRUE(std::filesystem::exists(dir / "settings.ini"));
  TearDown();
  EXPECT_FALSE(std::filesystem::exists(dir));
  SetUp();
  EXPECT_TRUE(std::filesystem::is_empty(dir)) << "the next test starts with an empty one";
}

}  // namespace
}  // namespace game::test
