// Mission scripting: triggers, markers and spawners placed by the level designers.
#include "engine/object.h"
#include "mission_scripting/announcers.h"
#include "mission_scripting/ascension_timeline.h"
#include "mission_scripting/building_objective_plot.h"
#include "mission_scripting/chapter1_room_code.h"
#include "mission_scripting/chapter1_timelines.h"
#include "mission_scripting/chapter2_rooms.h"
#include "mission_scripting/chapter3_room_code.h"
#include "mission_scripting/destination_objective.h"
#include "mission_scripting/epilogue_room.h"
#include "mission_scripting/event_battalion_spawner.h"
#include "mission_scripting/fog_reveal.h"
#include "mission_scripting/pressure_plate.h"
#include "mission_scripting/refugee_timeline.h"
#include "mission_scripting/stationary_enemy_spawner.h"
#include "mission_scripting/trigger.h"
#include "mission_scripting/trigger_disable_ai.h"
#include "mission_scripting/zezeru_spawner.h"
#include "settlers/refugee_markers.h"

namespace game {

// Enters the mission scripting objects in the engine's object registry, so that rooms and code can
// find them by name. Each direct entry ties a C++ class and its base, GameObject, to a record that
// opens with the object's name, and that string is what placed instances and lookups such as
// eng::objects().find use. Timelines and room code are handed on to their own register functions,
// called in between and at the end. A new object needs its entry here or in one of those functions
// before a room can place it.
void register_mission_scripting() {
  auto& reg = eng::objects();
  reg.add<obj_Trigger, GameObject>({"obj_Trigger", "spr_Trigger", "", 0, true, false, false});
  reg.add<obj_RefugeeSpawner, GameObject>({"obj_RefugeeSpawner", "", "", 0, false, false, false});
  reg.add<obj_RefugeeGatherPoint, GameObject>(
      {"obj_RefugeeGatherPoint", "", "", 0, false, false, false});
  reg.add<obj_BuildingObjectivePlot, GameObject>(
      {"obj_BuildingObjectivePlot", "spr_Plot1", "", 100, true, false, false});
  reg.add<obj_SpawnStationaryEnemy, GameObject>(
      {"obj_SpawnStationaryEnemy", "spr_SpawnStationary", "", 0, false, false, false});
  reg.add<obj_destination_objective, GameObject>(
      {"obj_destination_objective", "spr_Destination", "", 0, false, false, false});
  // The chapter timelines and room code keep their own registration, so a change to one of them is
  // made behind its function and not in this list.
  register_chapter1_timelines();
  reg.add<obj_DisplayFirstNight, GameObject>(
      {"obj_DisplayFirstNight", "", "", 0, false, false, false});
  register_refugee_timeline();
  reg.add<obj_EventBattalionSpawner, GameObject>(
      {"obj_EventBattalionSpawner", "spr_EventBattalionSpawner", "", 0, false, false, false});
  // Shares the sprite of obj_EventBattalionSpawner, so replacing that sprite changes both
  // spawners.
  reg.add<obj_ZezeruSpawner, GameObject>(
      {"obj_ZezeruSpawner", "spr_EventBattalionSpawner", "", 0, false, false, false});
  reg.add<obj_TriggerDisableAI, GameObject>(
      {"obj_TriggerDisableAI", "spr_TriggerDisableAI", "", 0, false, false, false});
  reg.add<obj_PlayAudioWhenZezeruBarracksDestroyed, GameObject>(
      {"obj_PlayAudioWhenZezeruBarracksDestroyed", "", "", 0, false, false, false});
  reg.add<obj_PlayAudioWhenDeepDwellerTreeDestroyed, GameObject>(
      {"obj_PlayAudioWhenDeepDwellerTreeDestroyed", "", "", 0, false, false, false});
  reg.add<obj_PressurePlate, GameObject>(
      {"obj_PressurePlate", "spr_PressurePlate", "", 20, true, false, false});
  // Registered without the obj_ prefix that the other names here carry; the string has to match
  // the class's placed name as it stands. It borrows the trigger's sprite.
  reg.add<hidden_door, GameObject>({"hidden_door", "spr_Trigger", "", 0, false, false, false});
  reg.add<obj_FogReveal, GameObject>({"obj_FogReveal", "spr_FogReveal", "", 0, false, false, false});
  register_chapter2_rooms();
  register_ascension_timeline();
  register_epilogue_room_code();
  register_chapter3_room_code();
  register_chapter1_room_code();
}

}  // namespace game
