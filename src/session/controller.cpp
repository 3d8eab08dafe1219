// The game controller's start-up, its timers and its room events.
#include "game/controller.h"

#include "defences/wall_sprites.h"
#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/system.h"
#include "engine/value.h"
#include "game/globals.h"
#include "hud/text_emitter.h"
#include "lighting/lut.h"
#include "menus/settings/settings_file.h"
#include "render/animated_water.h"
#include "session/biome.h"
#include "session/day_cycle.h"
#include "session/room_setup.h"

namespace game {

namespace {

/// One row of the creation table: the object, where it stands, and the controller variable that
/// keeps its id (nullptr for none).
struct CreationRow {
  const char* object;
  double x, y;
  eng::InstanceId obj_Controller::*kept;
};

/// The commander, found by name: his object is registered by the player's subsystem.
const eng::Instance* find_commander() {
  const eng::ObjectIndex player = eng::objects().find("obj_Player");
  return player < 0 ? nullptr : eng::find_active(eng::instance_find(player, 0));
}

}  // namespace

void obj_Controller::events(eng::EventTable<obj_Controller>& t) {
  t.alarm(1, &obj_Controller::day_switch);
  t.alarm(2, &obj_Controller::apply_queued_lut);
  t.alarm(3, &obj_Controller::health_popup);
  t.alarm(4, &obj_Controller::game_over_timer);
  t.alarm(10, &obj_Controller::keep_alive_timer);
  register_input(t);
}

void obj_Controller::reset_per_game_globals() {
  global.Health = 100;
  lastHealth = global.Health;
  global.Day = 1;
  global.Level = 0;
  global.BigRes = 0;
  global.DayLength = eng::room_speed * 60 * 3;
  global.Paused = 0;
}

void obj_Controller::create() {
  reset_per_game_globals();

  gameOver = 0;
  garrisonNPCs = 0;
  missUnlock = -1;
  cutsceneActive = 0;
  biome = 0;
  buildMode = "none";
  buildingPlacementState = 0;
  playerMode = 0;
  frameCount = 0;
  cheats = 0;
  hideGUI = 0;
  bWidth = 200;
  const eng::AssetIndex logo = eng::asset_get_index("bgd_GameLogo");
  const int logo_width = eng::background_get_width(logo);
  // A missing logo gives no height rather than a division by zero.
  bHeight = logo_width > 0 ? eng::round(bWidth / logo_width * eng::background_get_height(logo)) : 0;

  queued_lut_shader_key = eng::noone;
  scr_set_lut("grassland_original");

  infoBoxTarget = eng::noone;
  maxPortals = -1;
  minEnemyRank = -1;
  maxEnemyRank = 100;
  cursorMode = 0;
  targetFor = eng::noone;

  global.Famine = 0;

  itemMap = eng::ds_map_create();
  eng::ds_map_add(itemMap, "gold", 0);
  eng::ds_map_add(itemMap, "wood", 0);
  eng::ds_map_add(itemMap, "food", 0);
  eng::ds_map_add(itemMap, "population", 1);
  eng::ds_map_add(itemMap, "medkits", 3);

  alarm[2] = eng::room_speed;  // replaces the 1 that scr_set_lut set
  alarm[10] = 15;
  alarm[3] = eng::room_speed / 2;

  panelY = 28;

  scr_setup_view(*this);
  create_controllers();
  setup_room(*this);
  scr_setup_enum();
  scr_set_biome(*this, biome);

  const int v = static_cast<int>(active_view);
  xRatio = eng::view_wview[v] / 1920;
  yRatio = eng::view_hview[v] / 1080;

  scr_apply_settings();
  // No cursor sprite, and the system pointer hidden: the game draws its own cursor.
  eng::action_set_cursor(-1, 0);
}

void obj_Controller::create_controllers() {
  const double wview = eng::view_wview[0];
  const double hview = eng::view_hview[0];
  const double mission_panel_w = eng::sprite_get_width(eng::asset_get_index("spr_MissionPanel"));
  using C = obj_Controller;
  // The order is a contract: the objective panel's Create runs the mission's stage-0 script, which
  // may use rows 1 to 12 and must find none of the rest; the music brain reads the mission's theme.
  const CreationRow rows[] = {
      {"obj_BrightnessShader", 0, 0, nullptr},
      {"obj_ZezeruController", 0, 0, nullptr},
      {"obj_TopPanel", 0, panelY, &C::clock},
      {"obj_zovov_controller", 0, 0, &C::zovovController},
      {"obj_ShadowLayer", 0, 0, nullptr},
      {"obj_ShadowLayerTop", 0, 0, nullptr},
      {"obj_AmbientDaytimeController", 0, 0, nullptr},
      {"obj_MountainLayer", 0, 0, nullptr},
      {"obj_DialogController", 0, 0, nullptr},
      {"obj_BuildPanel", 0, panelY + 10, nullptr},
      {"obj_ActionPanel", 0, 0, nullptr},
      {"obj_Console", 0, 0, nullptr},
      {"obj_ObjectivePanel", wview - mission_panel_w, panelY + 10, &C::objectives},
      {"obj_MusicBrain", 0, 0, nullptr},
      {"obj_MessageStack", wview / 2 - wview / 6, 96, &C::messageStack},
      {"obj_FoWController", 0, 0, &C::fowController},
      {"obj_PuddleController", 0, 0, &C::puddleController},
      {"obj_EnemyAIController", 0, 0, &C::enemyAiController},
      {"obj_OverlordController", 0, 0, nullptr},
      {"obj_EnvironmentalMeshes", 0, 0, nullptr},
      {"obj_PortalController", 0, 0, nullptr},
      {"obj_PSoldierAIController", 0, 0, nullptr},
      {"obj_SaveLoadController", 0, 0, nullptr},
      {"obj_DifficultyController", 0, 0, nullptr},
      {"obj_PlayerUpgradesController", 0, 0, nullptr},
      {"obj_LogBox", 0, hview - 30, nullptr},
      {"obj_LoadingScreen", 0, 0, nullptr},
      {"obj_Minimap", 0, hview - eng::ceil(eng::room_height / 32) * 3, nullptr},
      {"obj_PauseMenuPanel", 0, 0, nullptr},
      {"obj_SavegamePanel", 0, 0, nullptr},
      {"obj_LoadgamePanel", 0, 0, nullptr},
      {"obj_SettingsPanel", 0, 0, nullptr},
      {"obj_MissionPanel", 0, 0, nullptr},
      {"obj_lut_start", 0, 0, nullptr},
      {"obj_lut_stop", 0, 0, nullptr},
  };
  for (const CreationRow& row : rows) {
    // By name: several of these objects belong to subsystems built apart from this one.
    const eng::ObjectIndex obj = eng::objects().find(row.object);
    if (obj < 0) eng::show_debug_message(std::string("obj_Controller: no object ") + row.object);
    const eng::InstanceId id = obj < 0 ? eng::noone : eng::instance_create(row.x, row.y, obj);
    if (row.kept) this->*row.kept = id;
  }
}

void obj_Controller::step() {
  frameCount += 1;
}

void obj_Controller::day_switch() {
  scr_toggle_day(global.Day > 0.5 ? 0 : 1);
}

void obj_Controller::apply_queued_lut() {
  if (queued_lut_shader_key.is_real() && eng::real_eq(queued_lut_shader_key.real(), eng::noone))
    return;
  const eng::AssetIndex s_lut = eng::asset_get_index("s_lut");
  eng::each<obj_lut_start>([&](obj_lut_start& lut) {
    const eng::Value subimage = eng::ds_map_find_value(lut.lutDictionary, queued_lut_shader_key);
    // A key that names no table keeps the level's look as it is.
    if (!subimage.is_real()) {
      eng::show_debug_message("obj_Controller: no colour-grading table " +
                              eng::string(queued_lut_shader_key));
      return;
    }
    lut.subimageIndex = subimage;
    lut.lut_texture = eng::sprite_get_texture(s_lut, subimage.real());
  });
}

void obj_Controller::health_popup() {
  if (eng::real_lt(global.Health, lastHealth)) {
    // Without a commander there is nowhere to show the popup.
    if (const eng::Instance* commander = find_commander()) {
      const eng::InstanceId id =
          eng::instance_create(commander->x, commander->y, eng::object_index_of<obj_TextEmitter>());
      if (auto* popup = eng::as<obj_TextEmitter>(id)) {
        popup->text = "-" + eng::string(lastHealth - global.Health);
        popup->resource = "health";
        popup->color = 255;
      }
    }
  }
  lastHealth = global.Health;
  alarm[3] = eng::room_speed / 2;
}

void obj_Controller::keep_alive_timer() {
  alarm[10] = 15;
}

void obj_Controller::room_start() {
  scr_set_wall_sprites();
  scr_generate_silver();
  scr_create_animated_water(*this);
  eng::event_perform_alarm(id, 2);
}

void obj_Controller::room_end() {
  deconstruct_room(*this);
}

}  // namespace game
