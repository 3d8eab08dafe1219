// The settings changed through the game's own buttons are applied, stored in the user folder's
// "settings.ini" and are what the next run of the game starts with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run_thresked.h"

namespace {

namespace fs = std::filesystem;

const std::string kReplay =
    (fs::path(THRESKED_SOURCE_DIR) / "data" / "replays" / "change_settings.txt").string();

TEST(SettingsReplay, SettingsChangedOnThePanelAreStoredAndReadByTheNextRun) {
  ASSERT_TRUE(fs::exists(kReplay)) << kReplay;
  const fs::path user =
      fs::temp_directory_path() / ("thresked-settings-" + std::to_string(getpid()));
  fs::remove_all(user);
  fs::create_directories(user);
  const fs::path file = user / "settings.ini";

  const auto first = app::test::run_thresked("--headless --room rm_PlayTest --input " + kReplay +
                                                 " --user-dir " + user.string() + " --steps 100",
                                             true);
  const std::string written = app::test::read_whole_file(file);
  EXPECT_TRUE(app::test::holds(written, "audio=\"1.000000\"")) << written << first.out;
  EXPECT_TRUE(app::test::holds(written, "music=\"0.000000\"")) << written;
  EXPECT_TRUE(app::test::holds(written, "brightness=\"42.000000\"")) << written;
  // The other options kept their defaults.
  EXPECT_TRUE(app::test::holds(written, "lighting=\"3.000000\"")) << written;

  // The next run reads them: the play room's own apply writes back what its rows read, and would
  // write the defaults had it not found them.
  const auto second = app::test::run_thresked(
      "--headless --room rm_PlayTest --user-dir " + user.string() + " --steps 5", true);
  EXPECT_EQ(app::test::read_whole_file(file), written) << second.out;
  EXPECT_FALSE(app::test::holds(second.out, "\"audio\" is missing")) << second.out;
  fs::remove_all(user);
}

}  // namespace
