// Runs the game headless for tests: a clean engine with the real data directory and every game
// object registered, and helpers to enter a room (a file from data/rooms or one built in the test)
// and step it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/globals.h"
#include "game/run_record.h"
#include "menus/panels/loading_screen.h"
#include "session/register_objects.h"

namespace game::test {

/// The rooms of data/rooms, by name, sorted: the parameters of the tests run in every room.
inline std::vector<std::string> rooms_on_disk() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(
           std::filesystem::path(eng::default_data_dir()) / "rooms"))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

/// Each test starts from a fresh program: no instances, rooms, assets or globals left by the last.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all();
    eng::EngineOptions options;
    options.data_dir = eng::default_data_dir();
    options.user_dir = user_dir();
    options.headless = true;
    eng::engine_init(options);
    game::register_game_objects();
    // Play rooms run from their first step, as a player who dismissed the briefing finds them;
    // tests of the briefing itself bring it back with show_briefing().
    g_briefing_shown = false;
  }

  void TearDown() override {
    eng::set_debug_sink(nullptr);
    reset_all();
    // The next test makes the folder again; the last leaves none behind.
    std::error_code ec;
    std::filesystem::remove_all(user_dir(), ec);
    g_briefing_shown = true;
  }

  /// A fresh program for the next case of a table, set up as the test's own SetUp sets it up:
  /// entering another room keeps the last one's instances, as a persistent room change would.
  void fresh() {
    TearDown();
    SetUp();
  }

  /// Collects the debug lines written while the test runs.
  void capture_debug() {
    eng::set_debug_sink([this](const std::string& line) { debug_lines.push_back(line); });
  }
  std::vector<std::string> debug_lines;

 public:
  // Room entry and stepping, for the tests and for the helpers of the other test-support headers.

  /// Play rooms entered from now on open behind their briefing, which pauses the game in their
  /// first step until it is dismissed.
  static void show_briefing() { g_briefing_shown = true; }

  /// Enters a room of data/rooms by its name; false when it is not in the room list or cannot be
  /// read.
  static bool start_room(const std::string& name) {
    const eng::AssetIndex r = eng::assets().find(eng::AssetKind::Room, name);
    return r >= 0 && eng::room_start_run(r);
  }

  /// Enters a test map of data/rooms/test by its name (the room list names none of them).
  static ::testing::AssertionResult start_test_room(const std::string& name) {
    std::ifstream in(eng::default_data_dir() + "/rooms/test/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    eng::RoomData room;
    std::string error;
    if (!eng::parse_room(text.str(), room, error))
      return ::testing::AssertionFailure() << name << ": " << error;
    room.name = name;
    if (!eng::room_start_run(eng::room_add(std::move(room))))
      return ::testing::AssertionFailure() << name << " did not start";
    return ::testing::AssertionSuccess();
  }

  /// Enters a room made here: `placed` in placement order (objects by name).
  static eng::AssetIndex start_room(std::vector<eng::PlacedInstance> placed, double width = 2048,
                                    double height = 2048, const std::string& name = "rm_GameTest") {
    eng::RoomData r;
    r.name = name;
    r.width = width;
    r.height = height;
    r.instances = std::move(placed);
    const eng::AssetIndex idx = eng::room_add(std::move(r));
    eng::room_start_run(idx);
    return idx;
  }

  /// A small lit room: 640 x 480 of `colour`, the lighting controller placed first and `rest`
  /// after it, views off with view 0 sized as the room, so that the light map covers the room
  /// exactly. lit_room gives the room, to enter later or to go to; start_lit_room enters it.
  static constexpr double kLitRoomWidth = 640, kLitRoomHeight = 480;
  static eng::RoomData lit_room(std::vector<eng::PlacedInstance> rest = {},
                                double colour = eng::c_black, const std::string& name = "rm_Lit") {
    eng::RoomData r;
    r.name = name;
    r.width = r.views[0].wview = kLitRoomWidth;
    r.height = r.views[0].hview = kLitRoomHeight;
    r.colour = colour;
    r.instances = {at("obj_zovov_controller")};
    for (auto& p : rest) r.instances.push_back(std::move(p));
    return r;
  }
  static eng::AssetIndex start_lit_room(std::vector<eng::PlacedInstance> rest = {},
                                        double colour = eng::c_black) {
    const eng::AssetIndex idx = eng::room_add(lit_room(std::move(rest), colour));
    eng::room_start_run(idx);
    return idx;
  }

  /// A placed instance of `object` at (x, y).
  static eng::PlacedInstance at(const std::string& object, double x = 0, double y = 0) {
    eng::PlacedInstance p;
    p.object = object;
    p.x = x;
    p.y = y;
    return p;
  }

  /// A play room: the game controller first, then `rest`.
  static std::vector<eng::PlacedInstance> play_room(std::vector<eng::PlacedInstance> rest = {}) {
    std::vector<eng::PlacedInstance> placed{at("obj_Controller")};
    for (auto& p : rest) placed.push_back(std::move(p));
    return placed;
  }

  static void step(int n = 1) {
    for (int i = 0; i < n; ++i) eng::run_step();
  }

  /// Every live instance of T, in creation order.
  template <class T>
  static std::vector<T*> all_of() {
    std::vector<T*> out;
    eng::each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }

  /// The first placed instance of T (the room's own placement order).
  template <class T>
  static T& the() {
    return *eng::first<T>();
  }

  /// The user directory of the test: emptied before each test, so no settings or saves of the
  /// machine's user (or of an earlier test) are read, and removed after it.
  static std::string user_dir() {
    static const std::string dir = (std::filesystem::temp_directory_path() /
                                    ("thresked-game-test-" + std::to_string(::getpid())))
                                       .string();
    return dir;
  }

 private:
  static void reset_all() {
    std::error_code ec;
    std::filesystem::remove_all(user_dir(), ec);
    std::filesystem::create_directories(user_dir(), ec);
    eng::reset_runtime();
    // The null backend again, as a fresh program has it: a test that keeps a draw log would
    // otherwise leave it running for every later test in the same process, each of whose draws
    // it keeps.
    eng::gfx_start(eng::BackendKind::Null);
    eng::objects().clear();
    eng::assets().clear();
    game::reset_globals();
    // What a run noted for its summary and the random sequence are the program's, not a room's,
    // so the runtime reset keeps them.
    game::reset_run_record();
    eng::random_set_seed(0);
    // The runtime reset keeps the tile layers of a room that was never left.
    for (eng::TileId t : eng::tile_get_ids()) eng::tile_delete(t);
  }
};

}  // namespace game::test
