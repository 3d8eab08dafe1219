// Missions: the objective panel, objectives, tutorial panes and the stage machinery's scripts.
#include "engine/object.h"
#include "missions/campaign_order.h"
#include "missions/chapter1.h"
#include "missions/chapter2.h"
#include "missions/chapter4.h"
#include "missions/chapter5.h"
#include "missions/level_stage.h"
#include "missions/mission_p03m01.h"
#include "missions/mission_p03m01_events.h"
#include "missions/mission_p03m02.h"
#include "missions/mission_p03m03.h"
#include "missions/mission_p03m04.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "missions/survival_maps.h"
#include "missions/tutorial_pane.h"

namespace game {

// Adds the mission object types to the engine's object table, each with its parent type, then
// calls the mission modules' own registrations so that their scripts can be found by name. A
// room's mission is looked up as scr_level_ followed by the room's name, so a room whose
// registration is dropped here counts as having no mission.
void register_missions() {
  auto& reg = eng::objects();
  reg.add<obj_ObjectivePanel, GameObject>({"obj_ObjectivePanel", "", "", 0, true, false, false});
  reg.add<obj_ObjectiveUnit, obj_Btn>(
      {"obj_ObjectiveUnit", "spr_Tasks", "", 0, true, false, false});
  // A bonus objective has the main objective as its parent in the table as in its C++ type, so
  // code written for obj_ObjectiveUnit takes both.
  reg.add<obj_ObjectiveUnitOptional, obj_ObjectiveUnit>(
      {"obj_ObjectiveUnitOptional", "spr_Tasks", "", 0, true, false, false});
  reg.add<obj_TutorialPane, GameObject>(
      {"obj_TutorialPane", "spr_TutorialPanel", "", 150, true, false, false});
  register_stage_scripts();
  register_story_intro_hooks();
  register_mission_p01m01();
  register_mission_p01m02();
  register_mission_p01m03();
  register_mission_p01m04();
  register_chapter1_event_scripts();
  register_mission_p02m01();
  register_mission_p02m01_old();
  register_mission_p02m02();
  register_mission_p02m03();
  register_mission_p02m04();
  register_mission_p03m01();
  register_mission_p03m01_events();
  register_mission_p03m02();
  // This one call covers several rooms: it registers a script for each row of the survival map
  // table.
  register_survival_maps();
  register_mission_p04m01();
  register_mission_p04m02();
  register_mission_p04m03();
  register_mission_p05m01();
  register_mission_p05m02();
  register_mission_p05m03();
  register_mission_p05m04();
  register_mission_p03m03();
  register_mission_p03m04();
}

}  // namespace game
