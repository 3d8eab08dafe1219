// The headless host as a person runs it: same arguments, same summary; another seed, another world.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "run_thresked.h"

namespace {

std::string run(const std::string& args) {
  return app::test::run_headless(args);
}

std::string hash_of(const std::string& summary) {
  const auto at = summary.find("hash = ");
  return at == std::string::npos ? "" : summary.substr(at + 7, 16);
}

TEST(HeadlessHost, SameArgumentsGiveTheSameSummary) {
  const std::string a = run("--room rm_PlayTest --steps 240 --seed 3");
  const std::string b = run("--room rm_PlayTest --steps 240 --seed 3");
  ASSERT_FALSE(hash_of(a).empty()) << a;
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("steps = 240"), std::string::npos);
  EXPECT_NE(a.find("instances.obj_Controller = 1"), std::string::npos);
}

TEST(HeadlessHost, StartsOnTheMainMenuOrGoesThroughItToTheRoomAsked) {
  const std::string menu = run("--steps 2");
  EXPECT_NE(menu.find("room = rm_MainMenu\n"), std::string::npos) << menu;
  EXPECT_NE(menu.find("instances.obj_MenuController = 1"), std::string::npos) << menu;
  const std::string chosen = run("--room rm_PlayTest --steps 2");
  EXPECT_NE(chosen.find("room = rm_PlayTest\n"), std::string::npos) << chosen;
  EXPECT_EQ(chosen.find("obj_MenuController"), std::string::npos) << "the menu was left";
}

TEST(HeadlessHost, AnotherSeedGivesAnotherWorld) {
  EXPECT_NE(hash_of(run("--room rm_PlayTest --steps 240 --seed 3")),
            hash_of(run("--room rm_PlayTest --steps 240 --seed 4")));
  // The largest seed still differs from its neighbour.
  EXPECT_NE(hash_of(run("--room rm_PlayTest --steps 240 --seed 9007199254740992")),
            hash_of(run("--room rm_PlayTest --steps 240 --seed 9007199254740991")));
}

/// The whole number after "name = " in the summary, -1 when the line is missing.
double value_of(const std::string& summary, const std::string& name) {
  const auto at = summary.find("\n" + name + " = ");
  return at == std::string::npos ? -1 : std::atof(summary.c_str() + at + name.size() + 4);
}

// Five minutes with no input: the play map's colony fills the stock by itself.
TEST(HeadlessHost, ThePlayMapsSettlersGatherWoodFoodAndGoldByThemselves) {
  const std::string out = run("--room rm_PlayTest --steps 9000");
  EXPECT_GT(value_of(out, "itemMap.wood"), 300) << out;
  EXPECT_GT(value_of(out, "itemMap.gold"), 50);
  EXPECT_GT(value_of(out, "itemMap.food"), 400);  // it starts with 200
  for (const char* line :
       {"settlers.obj_Lumberjack = 3", "settlers.obj_Fisherman = 2", "settlers.obj_Farmer = 2",
        "settlers.obj_Miner = 2", "settlers.obj_Builder = 2"})
    EXPECT_NE(out.find(std::string("\n") + line + "\n"), std::string::npos) << line;
}

TEST(HeadlessHost, BadArgumentsAreRefusedWithAClearError) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--room rm_NoSuchRoom", "no room called rm_NoSuchRoom"},
      {"--steps abc", "--steps: Value abc not in range 1 to"},
      {"--steps 0", "--steps: Value 0 not in range 1 to"},
      {"--input /no/such/replay.txt", "--input: File does not exist"},
      {"--seed -1", "--seed: Value -1 not in range 0 to 9007199254740992"},
      {"--seed 18446744073709551616", "--seed: Value 18446744073709551616 not in range"},
      // Above 2^53 two seeds would be the same real, and so the same game.
      {"--seed 9007199254740993", "--seed: Value 9007199254740993 not in range"},
      {"--room ''", "--room: a name is needed"},
      // The picture's target is checked before the game runs, not after.
      {"--steps 100000 --screenshot ''", "--screenshot: a name is needed"},
      {"--steps 100000 --screenshot /no/such/folder/shot.png",
       "--screenshot: there is no folder /no/such/folder to write the picture in"},
      {"--steps 100000 --screenshot /tmp", "--screenshot: /tmp is a folder"},
      {"--steps 100000 --record-sounds /etc/hostname", "--record-sounds: /etc/hostname is a file"},
      {"--steps 100000 --record-sounds /proc/thresked", "--record-sounds: cannot write into"},
  };
  for (const auto& c : cases) {
    const auto r = app::test::run_thresked(std::string("--headless ") + c.args, true);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_EQ(r.out.find("hash = "), std::string::npos) << "the game ran: " << c.args;
  }
}

// The lines of `out` that hold `part`.
std::vector<std::string> lines_holding(const std::string& out, const std::string& part) {
  std::vector<std::string> found;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

// A replay the game could never hold, from a device that never ends or a file far past the
// size of any replay, is refused in one line before anything runs, and nothing crashes.
TEST(HeadlessHost, AReplayPastTheSizeLimitIsRefusedInOneLine) {
  namespace fs = std::filesystem;
  const std::string big = ::testing::TempDir() + "thresked-big-" + std::to_string(getpid());
  std::ofstream(big, std::ios::binary).flush();
  fs::resize_file(big, std::uintmax_t{330} << 20);  // takes no room on the disk
  for (const std::string& input : {std::string("/dev/zero"), std::string("/dev/urandom"), big}) {
    const auto r = app::test::run_thresked("--headless --steps 5 --input " + input, true);
    ASSERT_TRUE(WIFEXITED(r.status)) << input << " stopped the game: " << r.out;
    EXPECT_EQ(WEXITSTATUS(r.status), 2) << input;
    const auto said = lines_holding(r.out, input);
    ASSERT_EQ(said.size(), 1u) << input << ":\n" << r.out;
    EXPECT_NE(said[0].find("cannot read replay " + input + ": it holds more than 256 MB"),
              std::string::npos)
        << said[0];
    EXPECT_EQ(r.out.find("hash = "), std::string::npos) << "the game ran: " << input;
  }
  fs::remove(big);
}

// A recording or a picture that cannot be written fails the run with one line saying what and
// why; a recording that could not start leaves no empty file behind.
TEST(HeadlessHost, AnOutputThatCannotBeWrittenFailsTheRunInOneLine) {
  const std::string shot =
      ::testing::TempDir() + "thresked-first-step-" + std::to_string(getpid()) + ".png";
  const struct {
    std::string args, target, why;
  } cases[] = {
      {"--room rm_PlayTest --steps 5 --record /dev/full", "/dev/full", "No space left on device"},
      // The menu changes room in its first step, which is then not drawn.
      {"--steps 1 --screenshot " + shot, shot, "no frame was drawn in the last step"},
  };
  for (const auto& c : cases) {
    const auto r = app::test::run_thresked("--headless " + c.args, true);
    ASSERT_TRUE(WIFEXITED(r.status)) << c.args;
    EXPECT_NE(WEXITSTATUS(r.status), 0) << c.args << "\n" << r.out;
    const auto said = lines_holding(r.out, c.target);
    ASSERT_EQ(said.size(), 1u) << c.args << ":\n" << r.out;
    EXPECT_NE(said[0].find(c.why), std::string::npos) << said[0];
  }
  EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST(HeadlessHost, DebugModeIsOffUnlessAskedFor) {
  EXPECT_NE(app::test::run_thresked("--help").out.find("--debug"), std::string::npos);
  const std::string on = "engine: debug mode on";
  const auto debug =
      app::test::run_thresked("--headless --room rm_PlayTest --steps 1 --debug", true);
  EXPECT_EQ(debug.status, 0);
  EXPECT_NE(debug.out.find(on), std::string::npos) << debug.out;
  const auto plain = app::test::run_thresked("--headless --room rm_PlayTest --steps 1", true);
  EXPECT_EQ(plain.out.find(on), std::string::npos);
}

}  // namespace

namespace {

// Two days of the test map, the commander standing at his start and shooting the Zezeru that
// come at him from the hut beside it: dusk at 20:00 and dawn at 06:00 by the top bar's clock (one
// clock minute every 8 steps, counted once the briefing lets the game run at step 18), and at
// each dawn the colony of one eats 60 food.
TEST(HeadlessHost, TwoDaysShowBothDuskAndDawnWithTheFoodUpkeep) {
  const std::string out =
      run("--room rm_PlayTest --input data/replays/play_map_two_days.txt --steps 23100");
  EXPECT_NE(out.find("dayChange.1 = dusk at step 6738\n"), std::string::npos) << out;
  // The colony's twenty heads, its army of eight among them, eat 60 each at dawn, out of what its
  // settlers gathered.
  EXPECT_NE(out.find("dayChange.2 = dawn at step 11538, food 1362 -> 162, famine 0\n"),
            std::string::npos);
  EXPECT_NE(out.find("dayChange.3 = dusk at step 18258\n"), std::string::npos);
  EXPECT_NE(out.find("dayChange.4 = dawn at step 23058, food 1474 -> 274, famine 0\n"),
            std::string::npos);
  EXPECT_NE(out.find("gameOver = 0\n"), std::string::npos) << "the commander lived";
  EXPECT_NE(out.find("Level = 2\n"), std::string::npos);
}

}  // namespace

namespace {

// Only the last step of a screenshot run is drawn; the game it plays is the one without pixels.
TEST(HeadlessHost, AScreenshotRunPlaysTheSameGameAndWritesTheLastStepsPicture) {
  // Other build trees may run this test at the same time: the names are this process's.
  const std::string own = std::to_string(getpid());
  const std::string shot = ::testing::TempDir() + "thresked-headless-shot-" + own + ".png";
  std::remove(shot.c_str());
  const std::string with = run("--room rm_PlayTest --steps 90 --seed 5 --screenshot " + shot);
  EXPECT_EQ(with, run("--room rm_PlayTest --steps 90 --seed 5"));
  std::FILE* f = std::fopen(shot.c_str(), "rb");
  ASSERT_NE(f, nullptr) << with;
  unsigned char magic[4] = {};
  EXPECT_EQ(std::fread(magic, 1, 4, f), 4u);
  std::fclose(f);
  EXPECT_EQ(magic[1], 'P');
  EXPECT_EQ(magic[2], 'N');
  std::remove(shot.c_str());

  // A bare file name is written in the current folder.
  const std::string dir = ::testing::TempDir() + "thresked-shot-here-" + own;
  const std::string cmd = "mkdir -p " + dir + " && cd " + dir + " && " + THRESKED_EXE +
                          " --room rm_PlayTest --steps 5 --screenshot here.png >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(std::remove((dir + "/here.png").c_str()), 0) << "no picture in " << dir;
}

// The replay walks the commander into the test map's dialogue trigger: the run writes the clip it
// voiced, and the clip holds the scientist's line word for word.
TEST(HeadlessHost, ARunThatTriggersADialogueLineWritesItsSpokenClip) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("thresked_played_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string summary =
      run("--room rm_PlayTest --input data/replays/dialogue_line.txt "
          "--steps 90 --record-sounds " +
          dir.string());
  ASSERT_FALSE(hash_of(summary).empty()) << summary;
  std::stringstream list;
  list << std::ifstream(dir / "played.tsv").rdbuf();
  EXPECT_NE(list.str().find("sfx_P01M01_004\tsfx_P01M01_004.wav\n"), std::string::npos)
      << list.str();
  EXPECT_EQ(eng::sound_file_info((dir / "sfx_P01M01_004.wav").string()).comment,
            "Scientist: Cross the bridge.  I'll be right behind you..");
  fs::remove_all(dir);
}

}  // namespace
