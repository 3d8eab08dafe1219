// The trigger's arming and its actions on the commander's contact.
#include "mission_scripting/trigger.h"

#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/controller.h"
#include "game/music.h"
#include "gui/message_stack.h"
#include "mission_scripting/event_battalion_spawner.h"
#include "missions/objective_activation.h"
#include "missions/objective_panel.h"
#include "missions/tutorial_pane.h"
#include "player/player.h"

namespace game {

namespace {

// The interrupted song comes back after the trigger's, at the controller's next poll.
void play_music(eng::AssetIndex song) {
  // The order matters: the playing song has to be stopped and saved in nextSong before activeMusic
  // is overwritten, or the controller would have no song to return to. Without a music controller
  // nothing plays.
  eng::each<obj_MusicController>([song](obj_MusicController& m) {
    eng::audio_stop_sound(m.activeMusic);
    m.nextSong = m.activeMusic;
    m.activeMusic = song;
    eng::audio_play_sound(m.activeMusic, 5, false);
  });
}

// Adds to the stock under `key` in the controller's itemMap, so 50 gold and a gift of 25 make 75.
// Zero and negative amounts are ignored, so a trigger can give but never take.
void give(const char* key, double amount) {
  if (amount <= 0) return;
  obj_Controller* c = eng::first<obj_Controller>();
  if (!c) return;
  eng::ds_map_set(c->itemMap, key, eng::ds_map_find_value(c->itemMap, key).real() + amount);
}

// A name that is no script is reported and skipped.
void run_script(const std::string& name) {
  const eng::AssetIndex s = eng::asset_get_index(name);
  if (!eng::script_exists(s)) {
    eng::show_debug_message("obj_Trigger: no script named " + name);
    return;
  }
  eng::script_execute(s);
}

}  // namespace

// The defaults make a trigger that does nothing: type and scriptToCall hold a number, and both are
// acted on only when they hold a string. The window of 0 to 999 is meant to leave the stage open,
// and the alarm arms the zone after a second.
void obj_Trigger::create() {
  type = static_cast<double>(eng::noone);
  messageHead.clear();
  messageText.clear();
  song = eng::noone;
  actor = static_cast<double>(eng::noone);
  audio = eng::noone;
  minStage = 0;
  maxStage = 999;
  objectiveIdToEnable = -1;
  scriptToCall = static_cast<double>(eng::noone);
  image = eng::noone;
  shouldCheck = 0;
  debugMode = 0;
  alarm[0] = eng::room_speed;
}

// Picks the action by exact string comparison. A type that is no string, or a word not listed
// here, does nothing and reports nothing, and touched still goes on to the script and removes the
// trigger.
void obj_Trigger::act() {
  const std::string* action = type.string_ptr();
  if (!action) return;
  if (*action == "message") {
    scr_add_message(messageHead, messageText);
  } else if (*action == "dialog") {
    scr_queue_dialog(messageHead + " " + messageText, actor, audio);
  } else if (*action == "music") {
    play_music(song);
  } else if (*action == "spawnEnemy") {
    // Chooses the spawner nearest to the trigger's own position, not to the commander's. A
    // released spawner is gone, so a second trigger nearby releases the next nearest; with none
    // left nothing happens.
    const eng::InstanceId spawner =
        eng::instance_nearest(x, y, eng::object_index_of<obj_EventBattalionSpawner>());
    if (spawner != eng::noone) eng::event_user(spawner, 0);
  } else if (*action == "tutorial") {
    scr_spawn_tutorial_pane(text, image, eng::room_speed * 3);
  } else if (*action == "resources") {
    // All three are tried each time; give skips those left at zero.
    give("gold", goldGive);
    give("food", foodGive);
    give("wood", woodGive);
  } else if (*action == "enableObjective") {
    scr_unhide_hidden_objective(objectiveIdToEnable);
  }
}

// The action, then the script while the trigger still stands (scripts work from its position),
// then it goes.
void obj_Trigger::touched(obj_Player&) {
  // Contact before the alarm has rung is ignored, and so is contact during the wait after a stage
  // that did not fit.
  if (!eng::is_true(shouldCheck)) return;
  // With no objective panel the stage counts as 0, which fits the default window but not one that
  // starts at 1.
  const double stage =
      eng::get(eng::object_index_of<obj_ObjectivePanel>(), &obj_ObjectivePanel::stage, 0.0);
  // Both ends belong to the window: with 2 and 3, stages 2 and 3 act while 1 and 4 do not. Outside
  // it the trigger disarms and sets its alarm again, so a commander who stays in the zone is
  // looked at once a second until the stage fits.
  if (stage < minStage || stage > maxStage) {
    shouldCheck = 0;
    alarm[0] = eng::room_speed;
    return;
  }
  act();
  if (const std::string* script = scriptToCall.string_ptr()) run_script(*script);
  instance_destroy();
}

void obj_Trigger::draw() {
  if (!eng::is_true(debugMode)) return;
  eng::draw_set_alpha(0.5);
  eng::draw_set_colour(16711680);
  eng::draw_rectangle(x, y, x + sprite_width(), y + sprite_height(), false);
  eng::draw_set_alpha(1);
  eng::draw_set_colour(eng::c_white);
}

// Alarm 0 is the one way to become armed, both at first and after a miss. The collision partner
// follows from the parameter type of touched, obj_Player.
void obj_Trigger::events(eng::EventTable<obj_Trigger>& t) {
  t.alarm(0, &obj_Trigger::arm);
  t.collision(&obj_Trigger::touched);
}

// The names a room may set on a placed trigger. Members that hold an AssetIndex go through asset
// and the others through field; shouldCheck is left out, so a room cannot place a trigger already
// armed.
void obj_Trigger::fields(eng::FieldTable<obj_Trigger>& t) {
  t.field("type", &obj_Trigger::type);
  t.field("messageHead", &obj_Trigger::messageHead);
  t.field("messageText", &obj_Trigger::messageText);
  t.asset("song", &obj_Trigger::song);
  t.field("actor", &obj_Trigger::actor);
  t.asset("audio", &obj_Trigger::audio);
  t.field("minStage", &obj_Trigger::minStage);
  t.field("maxStage", &obj_Trigger::maxStage);
  t.field("objectiveIdToEnable", &obj_Trigger::objectiveIdToEnable);
  t.field("scriptToCall", &obj_Trigger::scriptToCall);
  t.asset("image", &obj_Trigger::image);
  t.field("text", &obj_Trigger::text);
  t.field("goldGive", &obj_Trigger::goldGive);
  t.field("foodGive", &obj_Trigger::foodGive);
  t.field("woodGive", &obj_Trigger::woodGive);
  t.field("debugMode", &obj_Trigger::debugMode);
}

}  // namespace game
