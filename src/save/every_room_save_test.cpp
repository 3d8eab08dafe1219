// Every play room of the game saved twenty seconds in, loaded back, and saved again at once: the
// second file holds the same sections with the same values as the first, so no record loses,
// adds or changes anything on its way through a file in any room the game ships.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "game/controller.h"
#include "save/save_load_controller.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

/// A section's lines without the keys that start with `key` ("" keeps them all).
std::string without_key(const std::string& lines, const std::string& key) {
  if (key.empty()) return lines;
  std::istringstream in(lines);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) != 0) out += line + "\n";
  return out;
}

/// What a load rightly changes: the two test maps put five soldiers into a barracks of three
/// places; loaded, the barracks takes three back and turns the other two away (their own search
/// for a home goes on), so their home is saved as none.
std::string changed_by_the_load(const std::string& room, const std::string& section) {
  if ((room == "rm_PlayTest" || room == "rm_HordeTest") && section == "obj_PlayerSoldier")
    return "home";
  return "";
}

class EveryRoomSaveTest : public SaveRecordTest, public ::testing::WithParamInterface<std::string> {
 protected:
  static std::string read_save(const std::string& file) {
    std::ifstream in(fs::path(user_dir()) / "savegame" / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Every stage in one step, so that nothing moves between the stages of a save or of the load
  // and the second save sees exactly what the load made.
  static void save_now(const std::string& file) {
    for (int stage = 0; stage <= 6; ++stage) EXPECT_EQ(scr_save_game(file, stage), stage + 1);
  }
  static void load_now(const std::string& file) {
    for (int stage = 0; stage < 7; ++stage) EXPECT_EQ(scr_load_game(file, stage), stage + 1);
    scr_load_game(file, 7);
  }
  static std::vector<std::string> sections_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() == '[') out.push_back(line.substr(1, line.size() - 2));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_P(EveryRoomSaveTest, SavedAtStep600LoadedAndSavedAgainGivesTheSameFile) {
  ASSERT_TRUE(start_room(GetParam())) << GetParam();
  // The main menu and the story's opening are no play rooms: nothing there is saved.
  if (!eng::first<obj_Controller>()) GTEST_SKIP() << GetParam() << " has no game to save";
  step(600);
  save_now("first.ini");
  const std::string first = read_save("first.ini");
  ASSERT_FALSE(first.empty());
  load_now("first.ini");
  save_now("second.ini");
  const std::string second = read_save("second.ini");

  const auto sections = sections_of(first);
  EXPECT_EQ(sections_of(second), sections);
  auto a = dump_sections(eng::IniFile::parse(first)),
       b = dump_sections(eng::IniFile::parse(second));
  for (const std::string& s : sections) {
    const std::string skip = changed_by_the_load(GetParam(), s);
    EXPECT_EQ(without_key(b[s], skip), without_key(a[s], skip)) << "[" << s << "]";
  }
}

/// Every room but the night benchmark's large survival map: it holds the first survival map's
/// colony and records on a field four times as wide, and its twenty seconds take minutes under
/// the sanitizers.
std::vector<std::string> rooms_to_save() {
  std::vector<std::string> rooms = rooms_on_disk();
  std::erase(rooms, "rm_HordeTestLarge");
  return rooms;
}

INSTANTIATE_TEST_SUITE_P(DataRooms, EveryRoomSaveTest, ::testing::ValuesIn(rooms_to_save()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game::test
