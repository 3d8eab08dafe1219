// Saves the game wrote, checked in under app/testdata/saves/ and listed in its saves.tsv: one of
// each chapter-1 mission and of two survival maps, each made mid-stage (shots in flight, recruits
// in training, triggers still waiting), and beside each the summary the game shows once it has
// loaded it from a pause menu. Every later version must load each to the same game. When the file
// format changes on purpose the older files still load, a missing key taking its default with
// one line in the log, and the test says which file was saved before which keys were kept.
// tools/saves/make_mission_saves.py makes the saves and, through this test with
// THRESKED_MAKE_SUMMARIES set, their summaries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "run_thresked.h"

namespace {

namespace fs = std::filesystem;

struct SavedGame {
  const char* room;
  std::vector<const char*> held;  ///< sections the save holds entries of: what was under way
  int load_at = 30;  ///< the step of the Escape in the map entered afresh, once its opening allows
  int pane_at = 0;  ///< the step of an Escape that closes the pane its opening shows first; 0: none
};

void PrintTo(const SavedGame& g, std::ostream* out) {
  *out << g.room;
}

fs::path saves_folder() {
  return fs::path(THRESKED_SOURCE_DIR) / "app" / "testdata" / "saves";
}

/// The map entered afresh, its briefing dismissed, and the save loaded from its pause menu (the
/// only file of the list); the load has ended `kLoadedBy` steps after the Escape.
std::string load_replay(const SavedGame& g) {
  const int at = g.load_at;
  std::ostringstream out;
  out << "replay 1\nseed 1\n@17 key tap vk_alt\n";
  if (g.pane_at > 0) out << "@" << g.pane_at << " key tap vk_escape\n";
  out << "@" << at << " key tap vk_escape\n@" << at + 10 << " click control btnOpenLoadScreen\n@"
      << at + 20 << " pointer gui 960 406\n@" << at + 20 << " press left\n@" << at + 21
      << " release left\n@" << at + 30 << " click control btnLoadAndCloseLoadPanel\n";
  return out.str();
}
constexpr int kLoadedBy = 40;

/// The summary's lines that show the game the load made: not what the run kept of itself (what
/// it said, spent and fired, its hash and its steps), nor the dust of what the load took away,
/// which settles within seconds and follows every change to how a building falls.
std::string game_lines(const std::string& summary) {
  static const std::regex run_lines(
      R"(^(steps|hash|portalsOpened|dialog\.|roundsSpent\.|projectilesMade\.|kills\.|lost\.|dayChange\.|instances\.obj_PSystemBuildingCollapse ).*)");
  std::istringstream in(summary);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (!std::regex_match(line, run_lines)) out += line + "\n";
  return out;
}

/// The keys of the current format (src/save/save_format.golden) that the file lacks: a section
/// missing, or a key of an instance of it, or a key of a fixed section. The entries an owner
/// keeps in a second section (a portal's anchors, a battalion's units) are written only when it
/// has some, and are passed over.
std::vector<std::string> keys_saved_later(const eng::IniFile& file) {
  std::vector<std::string> out;
  std::ifstream golden(fs::path(THRESKED_SOURCE_DIR) / "src" / "save" / "save_format.golden");
  for (std::string line; std::getline(golden, line);) {
    std::istringstream words(line);
    std::string section;
    words >> section;
    section = section.substr(1, section.size() - 2);
    std::vector<std::string> keys;
    for (std::string k; words >> k;) keys.push_back(k);
    const bool counted = std::find(keys.begin(), keys.end(), "count") != keys.end();
    const bool owned = !counted && (section.ends_with("Anchor") || section.ends_with("Unit"));
    if (owned) continue;
    if (!file.section_exists(section)) {
      out.push_back("[" + section + "]");
      continue;
    }
    if (counted && file.read_real(section, "count", 0) < 1) continue;
    for (const std::string& k : keys)
      if (k != "count" && !file.key_exists(section, counted ? k + "0" : k))
        out.push_back("[" + section + "] " + k);
  }
  return out;
}

/// The saves of saves.tsv and how each is loaded.
const std::vector<SavedGame>& saved_games() {
  static const std::vector<SavedGame> games = {

      // At night on the depot's wall, between two shots at the demons. Loaded once the map's
      // movement pane has gone, with an Escape of its own.
      SavedGame{"rm_P01M01", {"obj_Projectile", "obj_Trigger"}, 140, 128},
      // The Zezeru huts under fire, a third soldier in training at the barracks.
      SavedGame{"rm_P01M02", {"obj_Projectile", "obj_QueuedAction", "obj_Trigger"}},
      // The walls of the pass going up, a soldier in training and another queued.
      SavedGame{"rm_P01M03", {"obj_Projectile", "obj_QueuedAction", "obj_Trigger"}},
      // The farmer in training at the granary, the refugees' triggers still waiting.
      SavedGame{"rm_P01M04", {"obj_QueuedAction", "obj_Trigger"}},
      // Deep in the Lake's first night, its portal open, the turrets firing.
      SavedGame{"rm_Lake", {"obj_Projectile"}},
      // Riverwatch's first night, its portal open.
      SavedGame{"rm_Riverwatch", {"obj_Projectile"}}};
  return games;
}

class CheckedInSaveTest : public ::testing::TestWithParam<SavedGame> {};

TEST_P(CheckedInSaveTest, LoadsToTheGameItWasSavedAs) {
  const SavedGame& g = GetParam();
  const fs::path ini = saves_folder() / (std::string(g.room) + ".ini");
  const fs::path expected = saves_folder() / (std::string(g.room) + ".summary");
  const fs::path dir =
      fs::temp_directory_path() /
      ("thresked-checked-in-save-" + std::string(g.room) + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const std::string saved = app::test::read_whole_file(ini.string());
  ASSERT_FALSE(saved.empty()) << ini
                              << " is missing: make it with tools/saves/make_mission_saves.py";
  for (const char* section : g.held)
    EXPECT_TRUE(std::regex_search(
        saved, std::regex(std::string(R"(\[)") + section + R"(\]\r\ncount="[1-9])")))
        << ini.filename() << " holds no " << section << ": it was not saved mid-stage";

  fs::create_directories(dir / "user" / "savegame");
  fs::copy_file(ini, dir / "user" / "savegame" / ini.filename());
  std::ofstream(dir / "load.txt") << load_replay(g);
  const std::string summary = game_lines(app::test::run_headless(
      "--room " + std::string(g.room) + " --input " + (dir / "load.txt").string() + " --user-dir " +
      (dir / "user").string() + " --steps " + std::to_string(g.load_at + kLoadedBy)));
  const std::string log = app::test::read_whole_file((dir / "user" / "debug.log").string());
  fs::remove_all(dir);
  if (std::getenv("THRESKED_MAKE_SUMMARIES")) std::ofstream(expected) << summary;

  EXPECT_EQ(log.find("is not there"), std::string::npos) << "a click missed its control\n" << log;
  ASSERT_NE(log.find("load \"" + ini.filename().string() + "\": loaded"), std::string::npos)
      << ini.filename() << " did not load\n"
      << log;
  // Saved before the format took its last keys: it loads all the same, and says so.
  const std::vector<std::string> later = keys_saved_later(eng::IniFile::parse(saved));
  if (!later.empty()) {
    std::string told = ini.filename().string() + " was saved before these were kept:";
    for (const std::string& k : later) told += " " + k;
    std::cout << told << "\n";
  }
  EXPECT_EQ(summary, app::test::read_whole_file(expected.string()))
      << ini.filename() << " loads to another game than the one it was saved as ("
      << expected.filename() << "); when the game changed on purpose, make the saves again with "
      << "tools/saves/make_mission_saves.py";
}

INSTANTIATE_TEST_SUITE_P(ChapterOneAndTwoSurvivalMaps, CheckedInSaveTest,
                         ::testing::ValuesIn(saved_games()),
                         [](const auto& info) { return std::string(info.param.room).substr(3); });

// Each save the list makes is one this test loads, and no other.
TEST(CheckedInSaves, AreTheSavesTheListMakes) {
  std::set<std::string> listed, loaded;
  std::istringstream rows(app::test::read_whole_file((saves_folder() / "saves.tsv").string()));
  for (std::string row; std::getline(rows, row);)
    if (!row.empty() && row[0] != '#') listed.insert(row.substr(0, row.find('\t')));
  for (const SavedGame& g : saved_games()) loaded.insert(g.room);
  EXPECT_EQ(loaded, listed);
}

}  // namespace
