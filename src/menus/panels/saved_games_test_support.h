// Shared set-up for the save and load panel tests: a play room whose game controller makes the
// panels, saved games put straight into the save folder, and the entries a list shows.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "gui/gui_test_support.h"
#include "gui/radio_lists.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/save_panel.h"

namespace game::test {

class SavedGamesTest : public GuiTest {
 protected:
  /// A play room of `name` under view 0, its panels made and closed. One step.
  void start_play_room(const std::string& name = "rm_GameTest") {
    start_gui_room(0, 0, {at("obj_Controller")}, name);
  }
  static std::filesystem::path save_path(const std::string& file) {
    return std::filesystem::path(user_dir()) / "savegame" / file;
  }
  /// A file of the save folder with these bytes.
  static void put_save(const std::string& file, const std::string& bytes = "") {
    std::filesystem::create_directories(save_path(file).parent_path());
    std::ofstream(save_path(file), std::ios::binary) << bytes;
  }
  static std::string read_save(const std::string& file) {
    std::ifstream in(save_path(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static obj_SavegamePanel& save_panel() { return *eng::first<obj_SavegamePanel>(); }
  static obj_LoadgamePanel& load_panel() { return *eng::first<obj_LoadgamePanel>(); }
  static RadioEntry& head(eng::InstanceId id) {
    return *dynamic_cast<RadioEntry*>(eng::find_instance(id));
  }
  static RadioEntry& entry(eng::InstanceId head_id, std::size_t k) {
    return *dynamic_cast<RadioEntry*>(eng::find_instance(head(head_id).optionArray.at(k)));
  }
  /// The captions of a list's entries in order, hidden ones included.
  static std::vector<std::string> captions(eng::InstanceId head_id) {
    std::vector<std::string> out;
    for (std::size_t k = 1; k < head(head_id).optionArray.size(); ++k)
      out.push_back(entry(head_id, k).text);
    return out;
  }
  static std::vector<double> marks(eng::InstanceId head_id) {
    std::vector<double> out;
    for (std::size_t k = 1; k < head(head_id).optionArray.size(); ++k)
      out.push_back(entry(head_id, k).selected);
    return out;
  }
};

}  // namespace game::test
