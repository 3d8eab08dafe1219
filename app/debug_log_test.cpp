// The debug output of a run: every line goes to the debug log in the user's state folder, and to
// the terminal only when the run is headless or started with --debug, so a player's terminal
// stays quiet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_thresked.h"

namespace {

namespace fs = std::filesystem;

class DebugLog : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("thresked-debug-log-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The window closes itself after a few steps.
    std::ofstream(dir / "close.replay") << "replay 1\n@30 close\n";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs `command` on a fresh user folder whose settings hold a damaged line, which is reported
  // when the main menu reads them. Returns what reached the terminal.
  app::test::RunResult run(const std::string& command) {
    const fs::path user = dir / "user";
    fs::remove_all(user);
    fs::create_directories(user);
    std::ofstream(user / "settings.ini") << "[setting]\r\nnot a line of settings\r\n";
    return app::test::run_command(command + " --user-dir " + user.string(), true);
  }
  std::string log() const {
    return app::test::read_whole_file((dir / "user" / "debug.log").string());
  }

  fs::path dir;
};

TEST_F(DebugLog, LinesGoToTheLogAndToTheTerminalOnlyHeadlessOrInDebugMode) {
  const std::string line = "damaged line(s) skipped in \"settings.ini\"";
  // A window on SDL's off-screen driver: windowed play without a display to show it on.
  const std::string windowed = "SDL_VIDEODRIVER=offscreen " + std::string(THRESKED_EXE) +
                               " --input " + (dir / "close.replay").string();
  const struct {
    std::string command;
    bool on_terminal;
  } cases[] = {
      {windowed, false},
      {windowed + " --debug", true},
      {std::string(THRESKED_EXE) + " --headless --steps 5", true},
  };
  for (const auto& c : cases) {
    const auto r = run(c.command);
    EXPECT_EQ(r.status, 0) << c.command << "\n" << r.out;
    EXPECT_EQ(app::test::holds(r.out, line), c.on_terminal) << c.command << "\n" << r.out;
    EXPECT_TRUE(app::test::holds(log(), line)) << c.command << "\nthe log holds:\n" << log();
  }
}

}  // namespace
