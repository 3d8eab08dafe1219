// The key list of every section is the save file's format: it is kept in save_format.golden, so
// that a change to it shows in review. Run with THRESKED_UPDATE_GOLDEN=1 to write the file anew
// after a change made on purpose.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "menus/panels/saved_games_test_support.h"
#include "save/fixed_records.h"
#include "save/save_load_controller.h"
#include "save/stages.h"

namespace game::test {
namespace {

class SaveFormatTest : public SavedGamesTest {
 protected:
  /// Every section a save writes, in the order written, with its keys in the order written.
  static std::vector<save::SectionKeys> format() {
    std::vector<save::SectionKeys> out;
    const auto add = [&](std::vector<save::SectionKeys> keys) {
      for (auto& k : keys) out.push_back(std::move(k));
    };
    add(save::global_state_record().keys());
    for (int stage : {1, 2, 3})
      for (const save::StageRow& row : save::dispatching_stage(stage))
        add(row.record(row.kind).keys(eng::objects().find(row.kind)));
    add(save::tile_record().keys());
    add(save::fog_record().keys());
    for (const save::StageRow& row : save::other_stage())
      add(row.record(row.kind).keys(eng::objects().find(row.kind)));
    return out;
  }
  static std::string text_of(const std::vector<save::SectionKeys>& sections) {
    std::string out;
    for (const auto& s : sections) {
      out += "[" + s.section + "]";
      for (const auto& k : s.keys) out += " " + k;
      out += "\n";
    }
    return out;
  }
  static std::filesystem::path golden() {
    return std::filesystem::path(eng::default_data_dir()).parent_path() / "src" / "save" /
           "save_format.golden";
  }
};

TEST_F(SaveFormatTest, TheKeysOfEverySectionAreThoseOfTheGoldenFile) {
  const std::string now = text_of(format());
  if (std::getenv("THRESKED_UPDATE_GOLDEN")) std::ofstream(golden(), std::ios::binary) << now;
  std::ifstream in(golden(), std::ios::binary);
  ASSERT_TRUE(in) << golden();
  const std::string kept{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(now, kept) << "the save file's format changed: if on purpose, run with "
                          "THRESKED_UPDATE_GOLDEN=1 and review the difference";
}

TEST_F(SaveFormatTest, EveryKindOfTheStagesHasItsRecordAndASaveWritesExactlyTheirSections) {
  for (int stage : {1, 2, 3, 6})
    for (const save::StageRow& row : save::dispatching_stage(stage)) {
      EXPECT_GE(eng::objects().find(row.kind), 0) << row.kind;
      const save::KindRecord r = row.record(row.kind);
      EXPECT_TRUE(r.write && r.read && r.check && r.keys) << row.kind;
    }
  ASSERT_TRUE(start_room("rm_P01M01"));
  step();
  scr_start_save("all.ini");
  step(8);
  std::set<std::string> written;
  std::istringstream lines(read_save("all.ini"));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '[') written.insert(line.substr(1, line.find(']') - 1));
  std::set<std::string> all;
  for (const auto& s : format()) all.insert(s.section);
  for (const std::string& s : all)
    // A second section holds keys only when its owners have entries.
    if (!s.ends_with("Anchor") && !s.ends_with("Unit")) {
      EXPECT_TRUE(written.count(s)) << s << " is not written";
    }
  for (const std::string& s : written) EXPECT_TRUE(all.count(s)) << s << " is not in the format";
}

}  // namespace
}  // namespace game::test
