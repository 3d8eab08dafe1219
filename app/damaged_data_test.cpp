// The game started on damaged data, as a person who edited a room file, the manifest or an index
// list would: one line naming the file and what is wrong, and a non-zero exit, never a crash, a
// hang or memory running out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "run_thresked.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The data as shipped, only ever copied from; each edit goes to the copy in `dir_`.
const fs::path kData = THRESKED_DATA_DIR;

// Gives each test a whole copy of the data folder to damage, then runs the game on that copy and
// reads what it printed.
class DamagedData : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* unit = ::testing::UnitTest::GetInstance();
    // The test's name in the path keeps two tests of this fixture out of each other's folder.
    dir_ = fs::temp_directory_path() / ("thresked-damaged-" + std::to_string(unit->random_seed()) +
                                        "-" + unit->current_test_info()->name());
    // A folder left by a run that was cut short would make the copy below fail, as it does not
    // overwrite files.
    fs::remove_all(dir_);
    fs::copy(kData, dir_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }

  json read_json(const std::string& name) {
    std::ifstream in(dir_ / name);
    return json::parse(in);
  }
  void write(const std::string& name, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // game is started on it.
    std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << text;
  }
  // The file is parsed and written back, so it stays valid JSON and only the edited value can be
  // at fault.
  void edit_json(const std::string& name, const std::function<void(json&)>& edit) {
    json j = read_json(name);
    edit(j);
    write(name, j.dump());
  }
  app::test::RunResult run() {
    return app::test::run_thresked(
        "--headless --room rm_PlayTest --steps 5 --data " + dir_.string(), true);
  }
  // The run failed with `message` on a line that names `file`.
  void expect_refused(const std::string& file, const std::string& message) {
    const auto r = run();
    EXPECT_NE(r.status, 0) << r.out;
    // The headless summary ends with its hash line, so finding one means the steps were run in
    // spite of the damage.
    EXPECT_EQ(r.out.find("hash = "), std::string::npos) << "the game ran:\n" << r.out;
    std::istringstream lines(r.out);
    bool found = false;
    // One line must hold both the full path and the message; the two on separate lines do not
    // count.
    for (std::string line; std::getline(lines, line);)
      found = found || (line.find((dir_ / file).string()) != std::string::npos &&
                        line.find(message) != std::string::npos);
    EXPECT_TRUE(found) << "no line names " << file << " and says \"" << message << "\":\n"
                       << r.out;
  }
  // A fresh copy of `file` with `edit` applied is refused with `message`.
  void expect_edit_refused(const std::string& file, const std::function<void(json&)>& edit,
                           const std::string& message) {
    // Cases share one folder, so the file is restored first. Otherwise the width case would still
    // carry the bad tile layer of the case before it.
    fs::copy_file(kData / file, dir_ / file, fs::copy_options::overwrite_existing);
    edit_json(file, edit);
    expect_refused(file, message);
  }
  fs::path dir_;
};

TEST_F(DamagedData, RoomNumbersOutsideTheirRangesRefuseTheRoom) {
  const struct {
    std::function<void(json&)> edit;
    const char* message;
  } cases[] = {
      {[](json& r) {
         // Replaces all the room's layers with one layer of one tile, which is why the message
         // speaks of tile 0 of tile layer 0.
         r["tile_layers"] = json::parse(
             R"([{"depth": 100, "tiles": [{"bg": "bgd_EnvironmentTiles", "w": 32, "h": 1e9}]}])");
       },
       "tile 0 of tile layer 0: h 1000000000 is outside 0 to 8192"},
      {[](json& r) {
         r["tile_layers"] = json::parse(
             R"([{"tiles": [{"bg": "bgd_EnvironmentTiles", "w": 32, "h": 32, "xscale": 1e9}]}])");
       },
       "xscale 1000000000 is outside -256 to 256"},
      {[](json& r) {
         r["tile_layers"] = json::parse(
             R"([{"tiles": [{"bg": "bgd_EnvironmentTiles", "w": 32, "h": 32, "x": 1e300}]}])");
       },
       "x 1e+300 is outside -1000000 to 1000000"},
      {[](json& r) {
         // Both sides are too large, but the message looked for names the width.
         r["width"] = 1e9;
         r["height"] = 1e9;
       },
       "width 1000000000 is outside 1 to 32768"},
      {[](json& r) { r["instances"][3]["xscale"] = 2147483648.0; },
       "instance 3: xscale 2147483648 is outside -256 to 256"},
  };
  for (const auto& c : cases) expect_edit_refused("rooms/rm_PlayTest.json", c.edit, c.message);
}

TEST_F(DamagedData, ManifestNumbersOutsideTheirRangesRefuseTheManifest) {
  // The first case is a wrong type, a left edge given as the string "0"; the others are numbers
  // above their limits.
  const struct {
    std::function<void(json&)> edit;
    const char* message;
  } cases[] = {
      {[](json& a) { a["sprites"]["spr_Tree"]["bbox"] = json::parse(R"(["0", 0, 10, 10])"); },
       "sprite spr_Tree: bbox left is not a number"},
      {[](json& a) { a["backgrounds"]["bgd_EnvironmentTiles"]["tile_h"] = 1e300; },
       "background bgd_EnvironmentTiles: tile_h 1e+300 is outside 0 to 8192"},
      {[](json& a) { a["sprites"]["spr_Tree"]["w"] = 1e8; }, "w 100000000 is outside 1 to 8192"},
      {[](json& a) { a["sprites"]["spr_Tree"]["frames"] = 1e8; },
       "frames 100000000 is outside 1 to 1024"},
  };
  for (const auto& c : cases) expect_edit_refused("assets.json", c.edit, c.message);
}

TEST_F(DamagedData, AnIndexBeyondTheLargestRefusesItsList) {
  // Both values fit a signed 32-bit integer, so what they break is the list's own limit of 65535.
  for (const char* index : {"2147483647", "168169181"}) {
    for (const char* list : {"index/sprites.tsv", "index/objects.tsv"}) {
      fs::copy_file(kData / list, dir_ / list, fs::copy_options::overwrite_existing);
      // Appends one row, index then tab then name; it stands alone only if the list already ends
      // with a newline.
      std::ofstream(dir_ / list, std::ios::app) << index << "\tspr_zzz\n";
      expect_refused(list, std::string("index ") + index + " is outside 0 to 65535");
      // Mends this list before the next one is damaged, so that a refusal can only come from the
      // list under test.
      fs::copy_file(kData / list, dir_ / list, fs::copy_options::overwrite_existing);
    }
  }
}

}  // namespace
