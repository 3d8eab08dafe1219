// The trigger's arming and its actions on the commander's contact.
#include "mission_scripting/trigger.h"

#include "dialogue/dialog_controller.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "missions/objective_activation.h"
#include "missions/objective_panel.h"
#include "player/player.h"

namespace game {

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

void obj_Trigger::touched(obj_Player&) {
  if (!eng::is_true(shouldCheck)) return;
  const double stage =
      eng::get(eng::object_index_of<obj_ObjectivePanel>(), &obj_ObjectivePanel::stage, 0.0);
  if (stage < minStage || stage > maxStage) {
    shouldCheck = 0;
    alarm[0] = eng::room_speed;
    return;
  }
  if (type.is_string() && type.str() == "dialog")
    scr_queue_dialog(messageHead + " " + messageText, actor, audio);
  if (type.is_string() && type.str() == "enableObjective")
    scr_unhide_hidden_objective(objectiveIdToEnable);
  instance_destroy();
}

void obj_Trigger::events(eng::EventTable<obj_Trigger>& t) {
  t.alarm(0, &obj_Trigger::arm);
  t.collision(&obj_Trigger::touched);
}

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
