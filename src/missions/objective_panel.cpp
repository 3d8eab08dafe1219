// The mission controller.
#include "missions/objective_panel.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/text.h"
#include "engine/rooms.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/pause.h"
#include "missions/level_stage.h"
#include "missions/objective.h"
#include "missions/objective_list.h"
#include "text/outlined_text.h"

namespace game {

namespace {

/// From the panel's left edge to its text column, and from the texts' end to the view's edge.
constexpr double kTextMargin = 10;

double count_of(const char* object) {
  const eng::ObjectIndex kind = eng::objects().find(object);
  return kind < 0 ? 0 : eng::instance_number(kind);
}

}  // namespace

// The description and the list's lines both take their wrapping width from this edge, so they
// break at the same place.
double objective_panel_text_right() {
  return eng::view_wview[0] - kTextMargin;
}

void obj_ObjectivePanel::create() {
  title = "UNDEF";
  desc = "UNDEF";
  musicTheme = eng::noone;
  restrictTheme = 0;
  loopMusic = 1;
  nextUnlocked = 0;
  panelOpen = 1;
  buildStartY = y;
  rightX = eng::view_wview[0];
  portalsDestroyed = barracksDestroyed = bannersDestroyed = oxygenTowersDestroyed = 0;
  enemyCount = enemiesDestroyed = 0;
  refugeesSaved = refugeesDied = refugeesSpawned = 0;
  defensiveObjectivesLost = buildingsOnPlots = piecesCollected = 0;
  objList = eng::ds_list_create();
  objListOptional = eng::ds_list_create();
  stage = 0;
  // Comes after the lists, counters and stage are set, because the mission's script fills the
  // lists through the panel it is handed.
  scr_level_stage(*this, stage);
  levelComplete = 0;
  scr_declare_alarms(*this);
}

// Takes the counts that the conditions later measure against. Walls and towers are subtracted from
// what stands, so that only new ones count, and the hut, banner, prison and oxygen tower counts
// serve as totals.
void obj_ObjectivePanel::room_start() {
  wallsMod = count_of("obj_Wall");
  towersMod = count_of("obj_Tower");
  barracksCount = count_of("obj_ZezeruHut");
  portalCount = count_of("obj_MobSpawner");
  bannerCount = count_of("obj_ZezeruBanner");
  prisonCount = count_of("obj_ZezeruPrison");
  oxygenTowersCount = count_of("obj_DemonOxygenTower");
}

void obj_ObjectivePanel::room_end() {
  eng::ds_list_destroy(objList);
  eng::ds_list_destroy(objListOptional);
  // The ids are cleared so that no later read uses a destroyed list.
  objList = objListOptional = -1;
}

// Only the main list is consulted, so open bonus objectives hold nothing up. An empty list counts
// as complete.
bool obj_ObjectivePanel::all_objectives_complete() const {
  const int n = eng::ds_list_size(objList);
  for (int i = 0; i < n; ++i) {
    const auto id = static_cast<eng::InstanceId>(eng::ds_list_find_value(objList, i).real());
    // An objective whose instance is gone does not block the stage; only one that exists and is
    // not complete does.
    if (!(eng::get(id, &obj_ObjectiveUnit::complete, 0.0) > 0.5) && eng::instance_exists(id))
      return false;
  }
  return true;
}

// Draws the panel from the top down, moving the cursor as it goes, and then advances the mission.
// The stage check comes after both early returns, so the stage also waits while the interface is
// hidden or the panel is closed.
void obj_ObjectivePanel::draw_gui() {
  if (eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::hideGUI, 0.0) > 0.5) return;
  if (!(panelOpen > 0.5)) return;
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  // The cursor and row height are set anew each frame, before any list line is drawn, because
  // scr_draw_objective works from xx, yy and inc.
  xx = eng::view_wview[0] - eng::sprite_get_width(eng::asset_get_index("spr_MissionPanel")) +
       kTextMargin;
  yy = y;
  inc = eng::sprite_get_height(eng::asset_get_index("spr_Tasks"));
  if (!title.empty()) {
    draw_text_outline(xx, yy, title, eng::c_white, eng::c_teal);
    yy += inc;
  }
  if (!desc.empty()) {
    const double sep = inc * kPanelRowShare, width = objective_panel_text_right() - xx;
    draw_text_outline_ext(xx, yy, desc, sep, width, eng::c_white, eng::c_teal);
    // Leaves one and a half rows between the description's last row and the first objective.
    yy += eng::string_height_ext(desc, sep, width) + inc * 1.5;
  }
  xx += 8;
  const auto draw_list = [this](eng::DsId list) {
    for (int i = 0; i < eng::ds_list_size(list); ++i) {
      auto* o = eng::as<obj_ObjectiveUnit>(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
      // An entry whose instance no longer exists is passed over and takes no room.
      if (!o) continue;
      // Recorded before the objective is drawn, since drawing moves yy past its lines.
      o->startX = xx - 14;
      o->startY = yy - 8;
      scr_draw_objective(*this, *o);
    }
  };
  draw_list(objList);
  if (eng::ds_list_size(objListOptional) > 0) {
    draw_text_outline(xx, yy, "Bonus Objectives", eng::c_white, eng::c_teal);
    yy += inc;
    draw_list(objListOptional);
  }
  // A game that is over goes no further: a commander who fell wins nothing afterwards.
  const obj_Controller* controller = eng::first<obj_Controller>();
  const bool over = controller && controller->gameOver > 0.5;
  // At most one stage is passed per frame, and none once the level is complete, so the script is
  // not called again after the win.
  if (all_objectives_complete() && !(levelComplete > 0.5) && !over) {
    stage += 1;
    scr_level_stage(*this, stage);
  }
  eng::draw_set_colour(eng::c_white);
  // Read after the stage script has run, so a level completed by that call shows its message in
  // the same frame.
  if (levelComplete > 0.5) {
    eng::draw_set_colour(eng::c_green);
    eng::draw_text(xx, yy, "Mission complete!");
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
    eng::draw_set_colour(eng::c_white);
    eng::draw_text(eng::view_wview[0] / 2, eng::view_hview[0] / 4, "Mission Complete!");
    // Alignment is shared drawing state, so it goes back to left and top after the centred
    // message.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
  }
}

}  // namespace game
