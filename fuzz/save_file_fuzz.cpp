// Save files: a fuzzed save put in the save folder and loaded into a running mission map through
// the load's own stages, as the load panel starts one. A file the check refuses must leave the
// game as it was; one it accepts must load to its end.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "save/save_load_controller.h"
#include "session/register_objects.h"

namespace {

std::string user_dir() {
  static const std::string dir = (std::filesystem::temp_directory_path() /
                                  ("thresked-save-fuzz-" + std::to_string(::getpid())))
                                     .string();
  return dir;
}

/// The map every input loads into, entered once: a load of a save of another map would leave
/// it, so the fuzzed "map" is rarely another room.
void start_map() {
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.user_dir = user_dir();
  options.headless = true;
  eng::engine_init(options);
  game::register_game_objects();
  eng::room_start_run(eng::assets().find(eng::AssetKind::Room, "rm_P01M01"));
  eng::run_step();
  // The world ends before the engine's own pools when the fuzzer exits, as it does in the game.
  std::atexit([] { eng::reset_runtime(); });
}

}  // namespace

// The map and what the loads made of it live on from one input to the next, as a running game's
// would, so what they hold at the end is no leak.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = (start_map(), true);
  (void)started;
  std::filesystem::create_directories(std::filesystem::path(user_dir()) / "savegame");
  std::ofstream(std::filesystem::path(user_dir()) / "savegame" / "fuzz.ini", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  game::scr_start_load(eng::Value("fuzz.ini"));
  for (int i = 0; i < 10; ++i) eng::run_step();
  // A load that went to another map comes back to the first for the next input.
  if (eng::room_get_name(eng::room) != "rm_P01M01") {
    game::global.loadgameName.clear();
    eng::room_goto(eng::assets().find(eng::AssetKind::Room, "rm_P01M01"));
    eng::run_step();
  }
  return 0;
}
