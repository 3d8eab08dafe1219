// Objectives and their evaluation.
#include "missions/objective.h"

#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/sound.h"
#include "missions/mission_end.h"
#include "missions/objective_activation.h"
#include "missions/objective_conditions.h"
#include "missions/objective_panel.h"

namespace game {

namespace {

// Runs each objective from alarms: one judges it, two repeat a spoken reminder and one sets its
// tooltip. Judging gathers the conditions for the objective's kind, lets each failing victory part
// clear `partsComplete`, and completes the objective if the flag survives. Completion happens once
// and sets off sound, rewards, follow-up, spoken line and script, in that order. Bonus objectives
// share this path but can also expire with the panel's stage.
bool is_timeline_kind(double type) {
  const auto k = static_cast<int>(type);
  return k == kObjSurviveTimeline || k == kObjCutscene || k == kObjRefugees ||
         k == kObjRebuildPortal;
}

}  // namespace

void obj_ObjectiveUnit::create() {
  obj_Btn::create();
  type = 0;
  complete = 0;
  active = 1;
  objToActivate = -1;
  isOptional = 0;
  isHidden = 0;
  desc = eng::noone;
  hint = eng::noone;
  objectiveId = 0;
  completeMessage = 0;
  mesTitle = mesDesc = "NULL";
  actor = eng::noone;
  audio = -1;
  warningText = eng::noone;
  warningActor = eng::noone;
  warningAudio = eng::noone;
  warningTime = eng::room_speed * 10;
  warningCount = 1;
  timeline_running = false;
  timeline_loop = false;
  portalsDestroyed = portalCount = 0;
  executeScriptOnComplete = eng::noone;
  // All three alarms wait one second, which leaves the mission script time to fill in type,
  // targets, hint and warning after creation. A hint or warning set later than that is missed,
  // because alarms 1 and 3 are not set again here.
  alarm[3] = eng::room_speed;
  alarm[1] = eng::room_speed;
  alarm[0] = eng::room_speed;
}

void obj_ObjectiveUnit::events(eng::EventTable<obj_ObjectiveUnit>& t) {
  t.alarm(0, &obj_ObjectiveUnit::evaluate);
  t.alarm(1, &obj_ObjectiveUnit::arm_reminder);
  t.alarm(2, &obj_ObjectiveUnit::remind);
  t.alarm(3, &obj_ObjectiveUnit::setup_tooltip);
}

void obj_ObjectiveUnit::step() {
  obj_Btn::step();
  // The flag is rewritten on every step for these kinds, so a value set elsewhere lasts only until
  // the next step.
  if (is_timeline_kind(type)) timeline_running = !(global.Paused > 0.5);
}

void obj_ObjectiveUnit::mouse_enter() {
  if (!(complete > 0.5) && active > 0.5) obj_Btn::mouse_enter();
}

void obj_ObjectiveUnit::mouse_leave() {
  if (!(complete > 0.5) && active > 0.5) obj_Btn::mouse_leave();
}

void obj_ObjectiveUnit::draw_gui() {
  // Without a controller the fallback 0 applies and the objective is drawn.
  if (eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::hideGUI, 0.0) > 0.5) return;
  sWidth = start_xscale * eng::sprite_get_width(sprite_index);
  sHeight = start_yscale * eng::sprite_get_height(sprite_index);
  obj_Btn::draw_gui();
}

void obj_ObjectiveUnit::setup_tooltip() {
  if (const std::string* text = hint.string_ptr())
    scr_setup_button_hover(id, "Primary Objective", *text, 0, 0, 0);
}

void obj_ObjectiveUnit::evaluate() {
  scr_update_objective(*this);
  // The alarm is set again even after completion, so the defeat parts of a completed objective are
  // still judged and can lose the game.
  alarm[0] = eng::room_speed / 4;
}

void obj_ObjectiveUnit::arm_reminder() {
  if (warningText != eng::Value(eng::noone)) alarm[2] = warningTime;
}

void obj_ObjectiveUnit::remind() {
  if (warningText == eng::Value(eng::noone) || complete > 0.5) return;
  const std::string* text = warningText.string_ptr();
  scr_queue_dialog(text ? *text : std::string(), warningActor, warningAudio);
  // The count starts at 1 and grows before it is used. With a `warningTime` of 600 steps the first
  // reminder comes 600 after arming, and the following gaps are 600, 900 and 1200.
  warningCount += 1;
  alarm[2] = warningTime * warningCount / 2;
}

void obj_ObjectiveUnitOptional::create() {
  obj_ObjectiveUnit::create();
  isOptional = 1;
  isHidden = 0;
  goldReward = woodReward = foodReward = 0;
  executeScriptOnComplete = eng::noone;
  minObjective = -1;
  maxObjective = 10000;
}

void obj_ObjectiveUnitOptional::events(eng::EventTable<obj_ObjectiveUnitOptional>& t) {
  t.alarm(0, &obj_ObjectiveUnitOptional::evaluate_or_expire);
  t.alarm(3, &obj_ObjectiveUnitOptional::setup_bonus_tooltip);
}

void obj_ObjectiveUnitOptional::setup_bonus_tooltip() {
  const std::string* text = hint.string_ptr();
  if (!text) return;
  if (goldReward > 0 || woodReward > 0)
    scr_setup_button_hover(id, "Bonus Objective", *text, goldReward, woodReward, 2);
  else
    scr_setup_button_hover(id, "Bonus Objective", *text, 0, 0, 0);
}

void obj_ObjectiveUnitOptional::evaluate_or_expire() {
  // The comparison is strict: with `maxObjective` 2 the objective is still on offer at stage 2 and
  // goes at stage 3.
  if (auto* panel = eng::first<obj_ObjectivePanel>(); panel && panel->stage > maxObjective) {
    const int at = eng::ds_list_find_index(panel->objListOptional, static_cast<double>(id));
    // The list entry must go along with the instance, or the panel would keep the id of a
    // destroyed objective. An index below 0 means it was not listed.
    if (at >= 0) eng::ds_list_delete(panel->objListOptional, at);
    instance_destroy();
  }
  evaluate();
}

void scr_update_objective_part(double target, double current, obj_ObjectiveUnit& objective,
                               double mode, double isVictory) {
  objective.isVictoryObjective = isVictory;
  if (eng::real_eq(target, -1)) return;
  // Equality holds in both modes: target 3 with current 3 passes as "at least" and as "at most".
  const bool holds = eng::real_eq(mode, 0) ? !eng::real_lt(current, target)
                                           : !eng::real_lt(target, current);
  if (isVictory > 0.5) {
    // A failing part only clears the flag and nothing here sets it again, so the order of the
    // parts does not matter.
    if (!holds && eng::real_eq(objective.complete, 0)) objective.partsComplete = 0;
  } else if (holds) {
    scr_game_over();
  }
}

void scr_update_objective(obj_ObjectiveUnit& o) {
  o.objType = o.type;
  // The flag starts at 1 on each judgement, so earlier failures are forgotten. An objective for
  // which no victory part fails, even for want of any condition, completes at once.
  o.partsComplete = 1;
  for (const ObjectiveCondition& c : objective_conditions(o, ConditionUse::Judge))
    scr_update_objective_part(c.target, c.current, o, 0, c.isVictory);
  if (o.partsComplete > 0.5) scr_complete_objective_part(o);
}

void scr_complete_objective_part(obj_ObjectiveUnit& o) {
  // Judging repeats every quarter second; this check keeps the rewards from being paid again.
  // `complete` is set before anything else runs, so a completion script that comes back here
  // returns at once.
  if (!eng::real_eq(o.complete, 0)) return;
  o.complete = 1;
  scr_play_sound(sound_asset("sfx_ObjectiveComplete"), false);
  if (eng::real_eq(o.isOptional, 1)) {
    const eng::DsId items = eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap,
                                     eng::DsId{-1});
    const std::pair<const char*, double> rewards[] = {
        {"gold", o.goldReward}, {"wood", o.woodReward}, {"food", o.foodReward}};
    // Rewards add to the stock: 50 gold with a reward of 20 becomes 70. Zero and negative rewards
    // are skipped.
    for (const auto& [key, reward] : rewards)
      if (reward > 0) eng::ds_map_set(items, key, eng::ds_map_find_value(items, key).real() + reward);
  }
  if (!eng::real_eq(o.objToActivate, -1)) scr_activate_objective(o.objToActivate);
  if (eng::is_true(o.completeMessage)) queue_completion_line(o);
  if (const std::string* script = o.executeScriptOnComplete.string_ptr()) {
    const eng::AssetIndex s = eng::asset_get_index(*script);
    // The script runs with the objective as its current instance; a name that matches no script is
    // ignored.
    if (eng::script_exists(s)) eng::with(o.id, [s](eng::Instance&) { eng::script_execute(s); });
  }
}

}  // namespace game
