// Each mission of the first chapter, and a night on a survival map, saved from the pause menu in
// the middle of a stage (shots in flight, a trigger still waiting), loaded back from the pause
// menu at once, and played on with the rest of the mission's own replay to its victory: what the
// save kept is enough to win the mission with the same keys and clicks. A mission with a start
// save (app/testdata/saves, made and checked by tools/saves/make_mission_saves.py) starts from
// it, loaded from the debug console: the game made it a few steps before that mid-stage save on
// its way through the same replay, so the run plays only the rest; the others play their replay
// from its first step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run_thresked.h"

namespace {

namespace fs = std::filesystem;

struct Mission {
  const char* room;
  const char* replay;  ///< in data/replays; nullptr for a map played without input but the save
  int save_at;         ///< the replay's step of the Escape that opens the pause menu
  int escapes;         ///< Escapes before the pause menu opens (what the step shows closes first)
  int steps;           ///< the replay's steps to the end, the save and the load included
  const char* won;     ///< the room the win's continue button leads to; nullptr on a survival map
  std::vector<const char*> held;  ///< sections the save holds entries of: what was under way
  /// Whether the run starts from the room's start save, where saves.tsv has one (the saves
  /// app/checked_in_saves_test.cpp loads are among them).
  bool from_start_save = true;
};

/// How a case is named in the test list.
void PrintTo(const Mission& m, std::ostream* out) {
  *out << m.room;
}

/// Steps the save and the load add to the replay: the paused menus, the save's eight stages with
/// the game running, and the load's, after which the game goes on from what was saved.
constexpr int kSaveAndLoadSteps = 85;

/// The pause menu's Save with the name "mission", then its Load of that save (the only one in
/// the list), from the Escape at `at`.
std::string save_and_load_at(int at, int escapes) {
  std::ostringstream out;
  for (int k = escapes - 1; k > 0; --k) out << "@" << at - 3 * k << " key tap vk_escape\n";
  out << "@" << at << " key tap vk_escape\n"
      << "@" << at + 10 << " click control btnOpenSaveScreen\n"
      << "@" << at + 20 << " text \"mission\"\n"
      << "@" << at + 30 << " click control btnSaveAndCloseSavePanel\n"
      << "@" << at + 50 << " key tap vk_escape\n"
      << "@" << at + 60 << " click control btnOpenLoadScreen\n"
      << "@" << at + 70 << " pointer gui 960 406\n"
      << "@" << at + 70 << " press left\n"
      << "@" << at + 71 << " release left\n"
      << "@" << at + 80 << " click control btnLoadAndCloseLoadPanel\n";
  return out.str();
}

const std::regex& step_line() {
  static const std::regex r(R"(^@(\d+) (.*)$)");
  return r;
}

/// `replay` with `put` before its step `at`, every step from `at` on moved on by `by`.
std::string put_in_at(const std::string& replay, int at, const std::string& put, int by) {
  std::istringstream in(replay);
  std::ostringstream out;
  bool done = false;
  for (std::string line; std::getline(in, line);) {
    std::smatch s;
    if (std::regex_match(line, s, step_line()) && std::stoi(s[1]) >= at) {
      if (!done) out << put;
      done = true;
      line = "@" + std::to_string(std::stoi(s[1]) + by) + " " + s[2].str();
    }
    out << line << "\n";
  }
  if (!done) out << put;
  return out.str();
}

/// The save a run starts from: made at step `from` of the mission's replay; from 0 for none.
struct StartSave {
  int from = 0;
  fs::path file;
};

/// The room's row of app/testdata/saves/saves.tsv, if it has one.
StartSave start_save_of(const std::string& room) {
  const fs::path dir = fs::path(THRESKED_SOURCE_DIR) / "app" / "testdata" / "saves";
  std::istringstream rows(app::test::read_whole_file((dir / "saves.tsv").string()));
  for (std::string row; std::getline(rows, row);) {
    std::istringstream fields(row);
    std::string name, replay;
    int from = 0;
    if (row.rfind('#', 0) != 0 && std::getline(fields, name, '\t') &&
        std::getline(fields, replay, '\t') && fields >> from && name == room)
      return {from, dir / (room + ".ini")};
  }
  return {};
}

/// The step of a run from the start save at which the loaded game plays on as the replay's
/// step `from` did: the console opens at 20, "load" is entered at 23 and the console closes at 25.
constexpr int kLoadedAt = 26;

/// How far the replay's steps move in the run: by where the start save puts its step `from`.
int shift_of(int from) {
  return from > 0 ? kLoadedAt - from : 0;
}

/// The input the player holds at the replay's step `from`, pressed again at kLoadedAt: every key
/// and button down and not yet up, and the pointer where the replay last put it.
std::string held_at(const std::string& replay, int from) {
  std::map<std::string, std::string> held;  // "key vk_right" or "button left" -> its press
  std::string pointer;
  const std::regex key(R"(^key (down|up) (\S+)$)"), button(R"(^(press|release) (\S+)$)");
  const std::regex aim(R"(^(?:click (?:left |right |middle )?|pointer )(.+)$)");
  std::istringstream in(replay);
  for (std::string line; std::getline(in, line);) {
    std::smatch s, c;
    if (!std::regex_match(line, s, step_line()) || std::stoi(s[1]) >= from) continue;
    const std::string command = s[2];
    if (std::regex_match(command, c, key)) {
      if (c[1] == "down")
        held["key " + c[2].str()] = command;
      else
        held.erase("key " + c[2].str());
    } else if (std::regex_match(command, c, button)) {
      if (c[1] == "press")
        held["button " + c[2].str()] = command;
      else
        held.erase("button " + c[2].str());
    }
    if (std::regex_match(command, c, aim)) pointer = "pointer " + c[1].str();
  }
  std::ostringstream out;
  const std::string at = "@" + std::to_string(kLoadedAt) + " ";
  if (!pointer.empty()) out << at << pointer << "\n";
  for (const auto& [what, press] : held) out << at << press << "\n";
  return out.str();
}

/// The replay's step lines from its step `from` on, moved so that `from` falls on `to`.
std::string steps_from(const std::string& replay, int from, int to) {
  std::istringstream in(replay);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    std::smatch s;
    if (std::regex_match(line, s, step_line()) && std::stoi(s[1]) >= from)
      out << "@" << std::stoi(s[1]) - from + to << " " << s[2].str() << "\n";
  }
  return out.str();
}

/// The mission's replay as the run plays it, with the mid-stage save and load put in before its
/// step `save_at`, every later step moved on by the steps they take. From a start save (`from`
/// above 0), the run loads it from the console, the input held at `from` is put back, and the
/// replay goes on from `from`. Without a replay, the briefing is dismissed as a player does and
/// nothing else pressed.
std::string run_replay(const Mission& m, int from) {
  std::string base = "replay 1\nseed 1\n@17 key tap vk_alt\n";
  if (m.replay)
    base = app::test::read_whole_file(
        (fs::path(THRESKED_SOURCE_DIR) / "data" / "replays" / m.replay).string());
  std::string played = base;
  if (from > 0) {
    played.clear();
    std::istringstream in(base);
    for (std::string line; std::getline(in, line);)
      if (!std::regex_match(line, step_line())) played += line + "\n";
    played +=
        "@17 key tap vk_alt\n@20 key tap vk_f12\n@22 text \"load\"\n@23 key tap vk_enter\n"
        "@25 key tap vk_f12\n" +
        held_at(base, from) + steps_from(base, from, kLoadedAt);
  }
  const int save_at = m.save_at + shift_of(from);
  return put_in_at(played, save_at, save_and_load_at(save_at, m.escapes), kSaveAndLoadSteps);
}

bool has_line(const std::string& summary, const std::string& line) {
  return ("\n" + summary).find("\n" + line + "\n") != std::string::npos;
}

class MissionSaveLoadTest : public ::testing::TestWithParam<Mission> {};

TEST_P(MissionSaveLoadTest, SavedAndLoadedMidStageTheMissionIsStillWonWithItsOwnReplay) {
  const Mission& m = GetParam();
  const fs::path dir = fs::temp_directory_path() /
                       ("thresked-mission-save-" + std::string(m.room) + "-" +
                        std::to_string(getpid()));
  const StartSave start = m.from_start_save ? start_save_of(m.room) : StartSave{};
  ASSERT_LT(start.from, m.save_at) << "the start save comes after the mid-stage one";
  fs::remove_all(dir);
  fs::create_directories(dir / "user" / "savegame");
  if (start.from > 0) fs::copy_file(start.file, dir / "user" / "savegame" / "test_file.ini");
  const fs::path replay = dir / "replay.txt";
  std::ofstream(replay) << run_replay(m, start.from);
  const std::string user = (dir / "user").string();
  const std::string args = "--room " + std::string(m.room) + " --input " + replay.string() +
                           " --user-dir " + user;
  const int shift = shift_of(start.from);
  const std::string summary =
      app::test::run_headless(args + " --steps " + std::to_string(m.steps + shift));
  const std::string campaign = app::test::read_whole_file((dir / "user" / "ThreskedCampaign.ini").string());
  const std::string saved =
      app::test::read_whole_file((dir / "user" / "savegame" / "mission.ini").string());
  const std::string log = app::test::read_whole_file((dir / "user" / "debug.log").string());
  fs::remove_all(dir);

  ASSERT_FALSE(saved.empty()) << "no save was written\n" << log;
  EXPECT_EQ(log.find("is not there"), std::string::npos) << "a click missed its control\n" << log;
  if (start.from > 0) {
    EXPECT_NE(log.find("load \"test_file.ini\": loaded"), std::string::npos) << log;
  }
  EXPECT_NE(log.find("load \"mission.ini\": loaded"), std::string::npos) << log;
  // Mid-stage: what was under way went into the save.
  for (const char* section : m.held)
    EXPECT_TRUE(std::regex_search(
        saved, std::regex(std::string(R"(\[)") + section + R"(\]\r\ncount="[1-9])")))
        << "the save holds no " << section;
  EXPECT_TRUE(has_line(summary, "gameOver = 0")) << summary;
  if (m.won) {
    EXPECT_TRUE(has_line(summary, "room = " + std::string(m.won))) << summary;
    EXPECT_NE(campaign.find("[missions]"), std::string::npos) << campaign;
    EXPECT_NE(campaign.find(std::string(m.won) + "="), std::string::npos) << campaign;
  } else {
    // Through the night: the dawn after the save came with the colony fed.
    std::smatch dawn;
    ASSERT_TRUE(std::regex_search(summary, dawn,
                                  std::regex(R"(\ndayChange\.\d+ = dawn at step (\d+), .*famine 0)")))
        << summary;
    EXPECT_GT(std::stoi(dawn[1]), m.save_at + shift);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ChapterOneAndASurvivalMap, MissionSaveLoadTest,
    ::testing::Values(
        // At night on the depot's wall, a shot on its way to the demons. From its start save
        // the build panel is closed (a save keeps no panel open), and the box of what the
        // replay's clicks at the wall picked takes the first Escape, the pause menu the second.
        Mission{"rm_P01M01",
                "first_mission_victory.txt",
                3404,
                2,
                5502,
                "rm_P01M02",
                {"obj_Projectile", "obj_Trigger"}},
        // The Zezeru huts under fire, a third soldier in training at the barracks, the
        // mine's triggers still waiting.
        Mission{"rm_P01M02",
                "riverwatch_victory.txt",
                13402,
                1,
                14560,
                "rm_P01M03",
                {"obj_Projectile", "obj_QueuedAction", "obj_Trigger"}},
        // In the Zezeru camp below the eastern hut, the autoturrets placed through the pass
        // firing, shots on their way to the Gunnars, the recruit buttons' queues kept. The fight
        // after it turns on a step or two: the replay wins with the save a few steps either
        // side of this one, and loses with it at some steps, from the start save as from the
        // first step.
        Mission{"rm_P01M03",
                "the_seige_of_roanoke_victory.txt",
                7811,
                1,
                9760,
                "rm_P01M04",
                {"obj_Projectile", "obj_QueuedAction", "obj_Trigger"}},
        // The farmer in training at the granary, the refugees' triggers still waiting. From
        // its start save the build panel and the granary's box are closed (a save keeps no
        // panel open), so one Escape opens the pause menu.
        Mission{"rm_P01M04",
                "the_lab_victory.txt",
                3800,
                1,
                7700,
                "rm_P02M01",
                {"obj_QueuedAction", "obj_Trigger"}},
        // Deep in the Lake's first night, its portal open, the turrets firing, the commander
        // out of the waves' way.
        Mission{"rm_Lake", "lake_night.txt", 9504, 1, 11700, nullptr, {"obj_Projectile"}}),
    [](const auto& info) { return std::string(info.param.room).substr(3); });

}  // namespace
