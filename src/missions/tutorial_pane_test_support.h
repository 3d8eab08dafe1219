// Tutorial panes held back for the tests that play a mission by its clock: a pane spawned while
// they run never comes up, so it pauses nothing and stays to be read (its text, picture, delay).
// The panes themselves are tested in missions/tutorial_pane_test.cpp.
#pragma once

#include "engine/runtime.h"
#include "missions/tutorial_pane.h"

namespace game::test {

inline bool& tutorial_panes_held() {
  static bool held = false;
  return held;
}

/// From now until release_tutorial_panes, every pane's coming up is called off in the step it was
/// due, before the alarms run, whichever helper steps the game.
inline void hold_tutorial_panes() {
  static const bool hooked = [] {
    eng::add_stage_hook(eng::Stage::Timelines, [] {
      if (!tutorial_panes_held()) return;
      eng::each<obj_TutorialPane>([](obj_TutorialPane& p) {
        if (p.alarm[2] == 1) p.alarm[2] = -1;
      });
    });
    return true;
  }();
  (void)hooked;
  tutorial_panes_held() = true;
}

inline void release_tutorial_panes() { tutorial_panes_held() = false; }

}  // namespace game::test
