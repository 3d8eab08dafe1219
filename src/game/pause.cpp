// Pause and resume.
#include "game/pause.h"

#include <string>

#include "engine/instance.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/game_object.h"
#include "game/globals.h"

namespace game {
namespace {

void save_alarms(GameObject& g) {
  g.alarmCnt.keep(g);
  for (int i = 0; i < eng::kAlarmCount; ++i) g.alarm[i] = -1;
}

// A saved alarm that was running comes back over whatever the pause did to it. One that was off
// when it was saved leaves an alarm set while paused running: writing the "off" back would stop
// a timer started in the pause (a message posted then, say) for good.
void restore_alarms(GameObject& g) {
  if (!g.alarmCnt.held()) return;
  for (int i = 0; i < eng::kAlarmCount; ++i) {
    const double saved = g.alarmCnt[i];
    if (saved > 0 || g.alarm[i] <= 0) g.alarm[i] = saved;
  }
}

/// Every active instance of the game's classes.
template <class F>
void each_game_object(F&& f) {
  eng::with(eng::all, [&](eng::Instance& i) {
    if (auto* g = dynamic_cast<GameObject*>(&i)) f(*g);
  });
}

// Each family's part changes only the instance's own state, and only the older enemies' resume
// draws random numbers (in their creation order), so one pass over everything in creation order
// does what a pass per family would.
void freeze() {
  eng::part_system_automatic_update(global.P_System, false);
  eng::part_system_automatic_update(global.P_System_Envir, false);
  each_game_object(save_alarms);
  each_game_object([](GameObject& g) { g.pause_freeze(); });
}

void thaw() {
  eng::part_system_automatic_update(global.P_System, true);
  eng::part_system_automatic_update(global.P_System_Envir, true);
  each_game_object(restore_alarms);
  each_game_object([](GameObject& g) { g.pause_thaw(); });
  eng::set(eng::object_index_of<obj_Controller>(), &obj_Controller::buildMode, std::string("none"));
}

}  // namespace

double pause_game() {
  global.Paused = eng::is_true(global.Paused) ? 0 : 1;
  if (eng::is_true(global.Paused)) {
    freeze();
  } else {
    thaw();
  }
  return 0;
}

double scr_toggle_pause_game(double paused) {
  if (eng::is_true(global.Paused) == eng::is_true(paused)) return -1;
  return pause_game();
}

double scr_declare_alarms(GameObject& self) {
  save_alarms(self);
  return 0;
}

}  // namespace game
