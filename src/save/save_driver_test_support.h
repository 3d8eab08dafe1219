// The save driver as the game runs it, for tests: a save or a load started and stepped through
// its eight steps, a mission map of data/rooms entered, and the message the player was told.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/value.h"
#include "gui/message_stack.h"
#include "menus/panels/saved_games_test_support.h"
#include "save/save_load_controller.h"

namespace game::test {

class SaveDriverTest : public SavedGamesTest {
 protected:
  static std::string last_message() {
    std::string out;
    eng::each<obj_MessageBox>([&](obj_MessageBox& b) { out = b.header + ": " + b.text; });
    return out;
  }
  static std::vector<std::string> files_in_save_folder() {
    std::vector<std::string> out;
    if (!std::filesystem::exists(save_path(""))) return out;
    for (const auto& e : std::filesystem::directory_iterator(save_path("")))
      out.push_back(e.path().filename().string());
    return out;
  }
  /// A mission map of data/rooms, with its panels made and closed.
  static void start_map(const std::string& name) {
    ASSERT_TRUE(start_room(name)) << name;
    step();
  }
  static obj_SaveLoadController& driver() { return *eng::first<obj_SaveLoadController>(); }
  /// Starts a save and steps until it has ended; false when it never does.
  static bool save_whole(const std::string& file) {
    if (scr_start_save(file) != 0) return false;
    for (int i = 0; i < 8; ++i) step();
    return driver().isSaving == 0;
  }
  static bool load_whole(const std::string& file) {
    if (scr_start_load(eng::Value(file)) != 0) return false;
    for (int i = 0; i < 8; ++i) step();
    return driver().isLoading == 0;
  }
};

}  // namespace game::test
