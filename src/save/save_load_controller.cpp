// Starting and running a staged save or load.
#include "save/save_load_controller.h"

#include <cmath>
#include <optional>

#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/filesystem.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/pause.h"
#include "game/run_record.h"
#include "gui/message_stack.h"
#include "lighting/environmental_meshes.h"
#include "menus/panels/save_lists.h"
#include "missions/tutorial_pane.h"
#include "render/shadow_layers.h"
#include "save/fixed_records.h"
#include "save/save_file_check.h"
#include "save/stages.h"

namespace game {
namespace {

/// The debug console's file in the save folder.
constexpr std::string_view kConsoleFile = "test_file.ini";

std::string path_of(std::string_view file) {
  return std::string(kSaveFolder) + std::string(file);
}

/// The unfinished save beside the file: hidden, so the save list never shows it and no name
/// that may be saved to reaches it.
std::string unfinished_path_of(std::string_view file) {
  return std::string(kSaveFolder) + "." + std::string(file) + ".part";
}

void tell(const std::string& header, const std::string& text) {
  eng::show_debug_message(header + ": " + text);
  scr_add_message(header, text);
}

/// The save under way: the sections its stages have written so far. They are kept in memory and
/// written once, by its last stage, to the unfinished file that then becomes the save: a stage
/// reads nothing back and the file on disk is whole or not there.
struct SaveUnderWay {
  std::string file;
  eng::IniFile ini;
};
std::optional<SaveUnderWay>& save_under_way() {
  static std::optional<SaveUnderWay> s;
  return s;
}

/// The load under way: the file as stage 0 read and checked it, which the later stages read
/// instead of the file on disk, and the part of the stock's population that is not the settlers.
struct LoadUnderWay {
  std::string file;
  eng::IniFile ini;
  double populationBesideSettlers = 0;
};
std::optional<LoadUnderWay>& load_under_way() {
  static std::optional<LoadUnderWay> l;
  return l;
}

/// The settlers the stock's population counts: their Create adds one each, a refugee's takes its
/// one back.
double counted_settlers() {
  const auto count = [](const char* name) {
    const eng::ObjectIndex k = eng::objects().find(name);
    return k < 0 ? 0 : eng::instance_number(k);
  };
  return count("obj_PlayerNPC") - count("obj_Refugee");
}
double population() {
  const obj_Controller* c = eng::first<obj_Controller>();
  return c ? eng::ds_map_find_value(c->itemMap, "population").real() : 0;
}
void set_population(double n) {
  if (obj_Controller* c = eng::first<obj_Controller>())
    eng::ds_map_replace(c->itemMap, "population", n);
}

int stage_number(double stage) {
  return stage >= 0 && stage <= 7 && eng::real_eq(stage, std::floor(stage))
             ? static_cast<int>(stage)
             : -1;
}

/// Tells the player that a save still running was stopped before it finished, and clears what
/// it left.
void abandon_running_save() {
  eng::each<obj_SaveLoadController>([](obj_SaveLoadController& c) {
    if (!eng::is_true(c.isSaving)) return;
    const int s = stage_number(c.saveLoadStep);
    if (s >= 1 && s <= 6) {
      tell("Not saved", "The save of \"" + c.filename +
                            "\" was stopped before it finished; the file is as it was.");
    }
  });
}

void start(const std::string& file, double saving) {
  abandon_running_save();
  save_under_way().reset();
  load_under_way().reset();
  eng::each<obj_SaveLoadController>([&](obj_SaveLoadController& c) {
    c.saveLoadStep = 0;
    c.isSaving = saving;
    c.isLoading = 1 - saving;
    c.filename = file;
  });
}

// ---- saving -----------------------------------------------------------------------------------

/// Adds one stage's sections to the save under way; the last stage writes it all to the
/// unfinished file. False, told, when it cannot.
bool write_stage_of_save(const std::string& file, int stage) {
  auto& under_way = save_under_way();
  if (stage == 0) under_way = SaveUnderWay{file, {}};
  if (!under_way || under_way->file != file) {
    tell("Not saved", "\"" + file + "\" could not be written: its save was not under way.");
    return false;
  }
  eng::IniFile& ini = under_way->ini;
  switch (stage) {
    case 0:
      save::global_state_record().write(ini);
      break;
    case 4:
      save::tile_record().write(ini);
      break;
    case 5:
      save::fog_record().write(ini);
      break;
    default:
      save::write_stage(ini, save::dispatching_stage(stage));
      break;
  }
  if (stage < 6) return true;
  const std::string part = unfinished_path_of(file);
  std::string why;
  const bool written = eng::file_write_whole(part, ini.text(), why);
  under_way.reset();
  if (!written) {
    eng::file_delete(part);
    tell("Not saved", "\"" + file + "\" could not be written.");
    eng::show_debug_message(why);
    return false;
  }
  return true;
}

/// How every save ends, saved or not: the lists are built again from the folder, which leaves the
/// save panel closed, and the game runs.
void end_save() {
  scr_refresh_save_game_list();
  scr_update_load_game_list();
  scr_toggle_pause_game(0);
}

/// The unfinished save becomes the save.
bool finish_save(const std::string& file) {
  if (eng::file_rename(unfinished_path_of(file), path_of(file))) {
    eng::show_debug_message("save \"" + file + "\": saved");
    return true;
  }
  eng::file_delete(unfinished_path_of(file));
  tell("Not saved", "\"" + file + "\" could not be written.");
  return false;
}

// ---- loading ----------------------------------------------------------------------------------

/// Moves to the saved map when it is not the running room: true when a room change was asked.
bool load_target_map(const std::string& file, const eng::IniFile& ini) {
  const std::string here = eng::room_get_name(eng::room);
  const std::string map = ini.read_string("map", "name", here);
  if (map == here) return false;
  global.loadgameName = file;
  eng::room_goto(eng::assets().find(eng::AssetKind::Room, map));
  return true;
}

/// Stage 0: the game resumed, the whole file read and checked, then the saved map or the global
/// state. False when the load ends here; a file refused leaves the game running as it was, with
/// the message.
bool load_init(const std::string& file) {
  scr_toggle_pause_game(0);
  LoadUnderWay l{file, {}, 0};
  std::string why;
  if (!save_name_refusal(file).empty()) {
    why = "\"" + file + "\" was not found.";
  } else if (save::read_checked(path_of(file), file, l.ini, why)) {
    why.clear();
  }
  if (!why.empty()) {
    tell("Not loaded", why);
    return false;
  }
  if (load_target_map(file, l.ini)) return false;
  save::global_state_record().read(l.ini);
  l.populationBesideSettlers = population() - counted_settlers();
  load_under_way() = std::move(l);
  return true;
}

/// The last stage: every piece of rubble goes, the chunk layers build their caches again and the
/// occlusion mesh is rebuilt one step later, once the load has ended. Nothing said or shown
/// before the load plays on: the lines still to come and the tutorial panes go (those a map
/// entered for the load queued at its opening too), as the saved game keeps neither.
void finish_load() {
  if (const eng::ObjectIndex rubble = eng::objects().find("obj_Rubble"); rubble >= 0)
    eng::instance_destroy(rubble);
  scr_clear_dialog();
  eng::instance_destroy(eng::object_index_of<obj_TutorialPane>());
  eng::each<obj_MountainLayer>([](obj_MountainLayer& l) { l.hasGenerated = 1; });
  eng::each<obj_ShadowLayer>([](obj_ShadowLayer& l) { l.hasGenerated = 1; });
  eng::each<obj_ShadowLayerTop>([](obj_ShadowLayerTop& l) { l.hasGenerated = 1; });
  eng::each<obj_EnvironmentalMeshes>([](obj_EnvironmentalMeshes& m) { m.alarm[0] = 1; });
  scr_toggle_pause_game(0);
  load_under_way().reset();
}

}  // namespace

std::string save_name_refusal(std::string_view file) {
  const std::string quoted = "\"" + std::string(file) + "\"";
  if (!eng::file_name_is_safe(file))
    return quoted + " cannot be a save name: it must name a file inside the save folder.";
  if (file.front() == '.') return quoted + " cannot be a save name: it may not start with a dot.";
  return "";
}

std::string typed_save_name_refusal(std::string_view file) {
  if (file == kConsoleFile)
    return "\"" + std::string(file) + "\" is kept by the game and cannot be a save name.";
  return save_name_refusal(file);
}

double scr_start_save(const std::string& filename) {
  if (const std::string why = save_name_refusal(filename); !why.empty()) {
    tell("Not saved", why);
    return -1;
  }
  start(filename, 1);
  return 0;
}

double scr_start_load(const eng::Value& filename) {
  if (filename.is_real() && eng::real_eq(filename.real(), -1)) return -1;
  start(filename.str(), 0);
  return 0;
}

double scr_save_game(const std::string& file, double stage) {
  const int s = stage_number(stage);
  if (s < 0 || s > 6) return -1;
  if (s == 0) {
    if (const std::string why = save_name_refusal(file); !why.empty()) {
      tell("Not saved", why);
      end_save();
      return -1;
    }
    // The records read the running alarms, never the -1 that pausing leaves in them.
    scr_toggle_pause_game(0);
    eng::file_delete(unfinished_path_of(file));
  }
  // A stage that fails ends the save as its last stage would: the panel closes over the game.
  if (!write_stage_of_save(file, s)) {
    end_save();
    return -1;
  }
  if (s == 6) {
    finish_save(file);
    end_save();
  }
  return s + 1;
}

double scr_load_game(const std::string& file, double stage) {
  const int s = stage_number(stage);
  if (s == 0) return load_init(file) ? 1 : -1;
  auto& l = load_under_way();
  if (!l || l->file != file) {
    eng::show_debug_message("load \"" + file + "\": no load of it is under way");
    return -1;
  }
  const TalliesHeld restoring_is_no_play;
  switch (s) {
    case 4:
      save::tile_record().read(l->ini);
      break;
    case 5:
      save::fog_record().read(l->ini);
      break;
    case 1:
    case 2:
    case 3:
    case 6:
      save::read_stage(l->ini, save::dispatching_stage(s));
      break;
    default:
      finish_load();
      eng::show_debug_message("load \"" + file + "\": loaded");
      return -1;
  }
  // The settlers' Creates have each counted one more; the population is what it was beside them
  // plus the settlers now standing.
  if (s == 3) set_population(l->populationBesideSettlers + counted_settlers());
  return s + 1;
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
  if (eng::is_true(isSaving)) {
    const double r = scr_save_game(filename, saveLoadStep);
    if (eng::real_eq(r, -1)) {
      isSaving = 0;
      isLoading = 0;
    }
    saveLoadStep = r;
  } else if (eng::is_true(isLoading)) {
    const double r = scr_load_game(filename, saveLoadStep);
    if (eng::real_eq(r, -1)) {
      isLoading = 0;
      isSaving = 0;
    }
    saveLoadStep = r;
  }
}

// A load that asked for another room ends with this one; its file is read afresh there.
void obj_SaveLoadController::room_end() {
  load_under_way().reset();
}
void obj_SaveLoadController::destroy() {
  load_under_way().reset();
}

}  // namespace game
