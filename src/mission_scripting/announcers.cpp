// Announcers.
#include "mission_scripting/announcers.h"

#include <utility>

#include "dialogue/dialog_controller.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"
#include "missions/tutorial_pane.h"

namespace game {

void obj_DisplayFirstNight::create() {
  tutText =
      "Night is here! Hit 'G' to sound the alarm and send your workers into the shelter!  Press "
      "'G' again to send them back out.";
}

void obj_DisplayFirstNight::step() {
  // Checked every step, so the pane is ordered in the first step that finds Day false.
  if (eng::is_true(global.Day)) return;
  // Times are in steps: room_speed * 10 is ten seconds on screen, and the last argument is the
  // delay of one second.
  scr_spawn_tutorial_pane(tutText, eng::noone, eng::room_speed * 10, eng::room_speed);
  instance_destroy();
}

void obj_DisplayFirstNight::fields(eng::FieldTable<obj_DisplayFirstNight>& t) {
  t.field("tutText", &obj_DisplayFirstNight::tutText);
}

// Called from create, so these are only defaults; fields given to a placed instance replace them.
void BuildingCountWatcher::start(std::string line, eng::Value speaker, const char* clip) {
  text = std::move(line);
  actor = std::move(speaker);
  audioToPlay = sound_asset(clip);
  resetTime = eng::room_speed;
  // Starts the chain of counts; each kind must bind alarm 0 to its look() in events, or nothing is
  // ever counted.
  alarm[0] = eng::room_speed;
}

void BuildingCountWatcher::count(const char* counted, double threshold) {
  // The threshold itself counts as reached: with 1, two huts keep it waiting and one makes it
  // speak.
  if (eng::instance_number(eng::objects().find(counted)) <= threshold) {
    scr_queue_dialog(text, actor, audioToPlay);
    instance_destroy();
    // Returns before the alarm is set again, so a watcher that has spoken never counts again.
    return;
  }
  // An alarm fires once, so each unsuccessful count has to order the next.
  alarm[0] = resetTime;
}

void obj_PlayAudioWhenZezeruBarracksDestroyed::create() {
  // Speaks while one hut still stands, not only after the last has gone.
  maxRemainingBarracks = 1;
  start("Kestermole: I wish we had you on our side earlier.", eng::Value("kestermole"),
        "sfx_P03M03_005");
}

void obj_PlayAudioWhenZezeruBarracksDestroyed::events(
    eng::EventTable<obj_PlayAudioWhenZezeruBarracksDestroyed>& t) {
  t.alarm(0, &obj_PlayAudioWhenZezeruBarracksDestroyed::look);
}

void obj_PlayAudioWhenZezeruBarracksDestroyed::fields(
    eng::FieldTable<obj_PlayAudioWhenZezeruBarracksDestroyed>& t) {
  t.field("maxRemainingBarracks", &obj_PlayAudioWhenZezeruBarracksDestroyed::maxRemainingBarracks);
  common_fields(t);
}

void obj_PlayAudioWhenDeepDwellerTreeDestroyed::create() {
  maxRemainingTrees = 0;
  // With no speaker key the actor is noone stored as a real, not as text.
  start("Valrin: What have we done?", eng::Value(static_cast<double>(eng::noone)),
        "sfx_P03M04_006");
}

void obj_PlayAudioWhenDeepDwellerTreeDestroyed::events(
    eng::EventTable<obj_PlayAudioWhenDeepDwellerTreeDestroyed>& t) {
  t.alarm(0, &obj_PlayAudioWhenDeepDwellerTreeDestroyed::look);
}

void obj_PlayAudioWhenDeepDwellerTreeDestroyed::fields(
    eng::FieldTable<obj_PlayAudioWhenDeepDwellerTreeDestroyed>& t) {
  t.field("maxRemainingTrees", &obj_PlayAudioWhenDeepDwellerTreeDestroyed::maxRemainingTrees);
  common_fields(t);
}

}  // namespace game
