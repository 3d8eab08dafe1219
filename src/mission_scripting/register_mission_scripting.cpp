// Mission scripting: triggers, markers and spawners placed by the level designers.
#include "engine/object.h"
#include "mission_scripting/announcers.h"
#include "mission_scripting/building_objective_plot.h"
#include "mission_scripting/chapter1_timelines.h"
#include "mission_scripting/destination_objective.h"
#include "mission_scripting/refugee_markers.h"
#include "mission_scripting/refugee_timeline.h"
#include "mission_scripting/roanoke_room_code.h"
#include "mission_scripting/stationary_enemy_spawner.h"
#include "mission_scripting/trigger.h"

namespace game {

void register_mission_scripting() {
  auto& reg = eng::objects();
  reg.add<obj_Trigger, GameObject>({"obj_Trigger", "spr_Trigger", "", 0, true, false, false});
  reg.add<obj_RefugeeSpawner, GameObject>({"obj_RefugeeSpawner", "", "", 0, false, false, false});
  reg.add<obj_RefugeeGatherPoint, GameObject>(
      {"obj_RefugeeGatherPoint", "", "", 0, false, false, false});
  reg.add<obj_BuildingObjectivePlot, GameObject>(
      {"obj_BuildingObjectivePlot", "spr_Plot1", "", 0, true, false, false});
  reg.add<obj_SpawnStationaryEnemy, GameObject>(
      {"obj_SpawnStationaryEnemy", "", "", 0, false, false, false});
  reg.add<obj_destination_objective, GameObject>(
      {"obj_destination_objective", "spr_Destination", "", 0, false, false, false});
  register_chapter1_timelines();
  reg.add<obj_DisplayFirstNight, GameObject>(
      {"obj_DisplayFirstNight", "", "", 0, false, false, false});
  register_refugee_timeline();
  register_roanoke_room_code();
}

}  // namespace game
