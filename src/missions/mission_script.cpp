// The mission scripts' steps.
#include "missions/mission_script.h"

#include "dialogue/dialog_controller.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/music.h"
#include "game/sound.h"
#include "gui/button.h"
#include "hud_panels/build_panel.h"
#include "missions/mission_desc.h"
#include "missions/objective_panel.h"
#include "missions/tutorial_pane.h"
#include "soldiers/battalion.h"
#include "soldiers/soldiers.h"

namespace game {

// Wraps the engine calls that mission scripts repeat: making objectives, filling the panel,
// changing the controller's stock and queueing speech. A main objective takes two calls,
// `new_objective` and later `list_objective`, while the bonus kind is listed as it is made.
// Functions built on `eng::each` act on the instances present at the call and do nothing when
// there are none.
obj_ObjectiveUnit& new_objective(obj_ObjectivePanel& panel, double type) {
  panel.objective = eng::instance_create<obj_ObjectiveUnit>(0, 0);
  auto& o = *eng::as<obj_ObjectiveUnit>(panel.objective);
  o.type = type;
  return o;
}

void list_objective(obj_ObjectivePanel& panel, const obj_ObjectiveUnit& objective) {
  eng::ds_list_add(panel.objList, static_cast<double>(objective.id));
}

// This overwrites `panel.objective` too, so a script that makes a bonus objective after the main
// one must keep the reference it got from `new_objective`.
obj_ObjectiveUnitOptional& new_bonus_objective(obj_ObjectivePanel& panel, double type) {
  panel.objective = eng::instance_create<obj_ObjectiveUnitOptional>(0, 0);
  auto& o = *eng::as<obj_ObjectiveUnitOptional>(panel.objective);
  o.type = type;
  eng::ds_list_add(panel.objListOptional, static_cast<double>(o.id));
  return o;
}

void name_mission(obj_ObjectivePanel& panel, const std::string& title, const std::string& room) {
  panel.title = title;
  const eng::Value desc = mission_description(room);
  // When the lookup yields no string, the panel keeps the description it had.
  if (const std::string* text = desc.string_ptr()) panel.desc = *text;
}

void lock_build_buttons(std::initializer_list<const char*> controlNames) {
  // A name without a button yields null and is passed over; the remaining names are still locked.
  for (const char* name : controlNames)
    if (obj_Btn* b = build_button_instance(name)) b->isLocked = 1;  // shown or hidden
}

void set_starting_stock(double gold, double food, double wood) {
  eng::each<obj_Controller>([&](obj_Controller& c) {
    eng::ds_map_set(c.itemMap, "gold", gold);
    eng::ds_map_set(c.itemMap, "food", food);
    eng::ds_map_set(c.itemMap, "wood", wood);
  });
}

void set_zezeru_ai(double on) {
  eng::each<obj_ZezeruController>([on](obj_ZezeruController& z) { z.aiIsActive = on; });
}

void release_scientists(double homeX, double homeY) {
  eng::each<obj_Scientist>([&](obj_Scientist& s) {
    // Following is switched off before the new home is written, for each scientist in turn.
    scr_follow_player(s, 0);
    s.homeX = homeX;
    s.homeY = homeY;
  });
}

void say(const std::string& text, const char* speaker, const char* clip) {
  scr_queue_dialog(text, speaker ? eng::Value(std::string(speaker)) : eng::Value(eng::noone),
                   sound_asset(clip));
}

double clips_steps(std::initializer_list<const char*> clips) {
  double seconds = 0;
  // Clips of 2 and 3 seconds at a room speed of 60 give 300 steps; an empty list gives 0. The
  // result can serve as the delay of `tutorial`, which also counts in steps.
  for (const char* clip : clips) seconds += eng::audio_sound_length(sound_asset(clip));
  return eng::room_speed * seconds;
}

void tutorial(const std::string& text, const char* picture, double shownSteps, double delay) {
  scr_spawn_tutorial_pane(text, eng::asset_get_index(picture), shownSteps, delay);
}

void change_track(const char* track) { scr_change_music_controller_track(sound_asset(track)); }

}  // namespace game
