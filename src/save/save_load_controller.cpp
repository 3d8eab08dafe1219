// Starting and running a staged save or load.
#include "save/save_load_controller.h"

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/filesystem.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/pause.h"
#include "gui/message_stack.h"
#include "menus/panels/save_lists.h"

namespace game {
namespace {

constexpr const char* kRecord = "obj_SaveLoadController";
constexpr const char* kRoomKey = "room";
/// The driver's writability probe in the save folder.
constexpr std::string_view kProbeFile = "test_file.ini";

std::string path_of(std::string_view file) {
  return std::string(kSaveFolder) + std::string(file);
}

/// A hidden name beside the file: the search of the save folder never lists it, and no typed
/// name can reach it.
std::string temporary_path_of(std::string_view file) {
  return std::string(kSaveFolder) + "." + std::string(file) + ".part";
}

void tell(const std::string& header, const std::string& text) {
  eng::show_debug_message(header + ": " + text);
  scr_add_message(header, text);
}

}  // namespace

std::string save_name_refusal(std::string_view file) {
  const std::string quoted = "\"" + std::string(file) + "\"";
  if (!eng::file_name_is_safe(file))
    return quoted + " cannot be a save name: it must name a file inside the save folder.";
  if (file.front() == '.') return quoted + " cannot be a save name: it may not start with a dot.";
  if (file == kProbeFile) return quoted + " is kept by the game and cannot be a save name.";
  return "";
}

double scr_start_save(const std::string& filename) {
  if (const std::string why = save_name_refusal(filename); !why.empty()) {
    tell("Not saved", why);
    return -1;
  }
  eng::each<obj_SaveLoadController>([&](obj_SaveLoadController& c) {
    c.saveLoadStep = 0;
    c.isSaving = 1;
    c.isLoading = 0;
    c.filename = filename;
  });
  return 0;
}

double scr_start_load(const eng::Value& filename) {
  if (filename.is_real() && eng::real_eq(filename.real(), -1)) return -1;
  eng::each<obj_SaveLoadController>([&](obj_SaveLoadController& c) {
    c.saveLoadStep = 0;
    c.isSaving = 0;
    c.isLoading = 1;
    c.filename = filename.str();
  });
  return 0;
}

eng::DsId scr_get_list_of_savegames() {
  const eng::DsId list = eng::ds_list_create();
  if (eng::directory_exists(kSaveFolder)) {
    eng::show_debug_message("Directory found!");
    for (std::string file = eng::file_find_first(path_of("*.ini"), 0); !file.empty();
         file = eng::file_find_next())
      eng::ds_list_add(list, file);
  }
  eng::file_find_close();
  return list;
}

void obj_SaveLoadController::step() {
  // Only scr_start_save and scr_start_load name a file; a flag raised without one runs nothing.
  if (filename.empty()) return;
  if (eng::is_true(isSaving))
    save_stage();
  else if (eng::is_true(isLoading))
    load_stage();
}

void obj_SaveLoadController::save_stage() {
  if (eng::real_eq(saveLoadStep, 0)) {
    write_save();
    saveLoadStep = 1;
    return;
  }
  isSaving = 0;
  scr_refresh_save_game_list();
  scr_update_load_game_list();
  scr_toggle_pause_game(0);
}

void obj_SaveLoadController::write_save() {
  // A save started around scr_start_save's check still never writes outside the folder.
  if (const std::string why = save_name_refusal(filename); !why.empty()) {
    tell("Not saved", why);
    return;
  }
  // The new file is written whole under a hidden name and only then renamed over the old one, so
  // a failed write never costs the game saved before under that name.
  const std::string temp = temporary_path_of(filename);
  eng::file_delete(temp);
  eng::ini_open(temp);
  eng::ini_write_string(kRecord, kRoomKey, eng::room_get_name(eng::room));
  eng::ini_close();
  if (!eng::file_exists(temp) || !eng::file_rename(temp, path_of(filename))) {
    eng::file_delete(temp);
    tell("Not saved", "\"" + filename + "\" could not be written.");
  }
}

void obj_SaveLoadController::load_stage() {
  if (eng::real_eq(saveLoadStep, 0)) {
    if (eng::real_eq(global.Paused, 1)) pause_game();
    saveLoadStep = 1;
    return;
  }
  isLoading = 0;
  const std::string path = path_of(filename);
  if (!save_name_refusal(filename).empty() || !eng::file_exists(path)) {
    tell("Not loaded", "\"" + filename + "\" was not found.");
    return;
  }
  eng::ini_open(path);
  const std::string name = eng::ini_read_string(kRecord, kRoomKey, "");
  eng::ini_close();
  const eng::AssetIndex target = eng::assets().find(eng::AssetKind::Room, name);
  if (!eng::room_exists(target)) {
    tell("Not loaded", "\"" + filename + "\" is damaged: it names no map of the game.");
    return;
  }
  if (target == eng::room) {
    global.loadgameName = "";
    return;
  }
  global.loadgameName = filename;
  eng::room_goto(target);
}

}  // namespace game
