// The test map's own room code: it starts the colony with food in store, as a mission's opening
// stock would, so the dawn upkeep can be watched, gives the trigger north of the commander the
// scientist's first line on the road, so a voiced line can be walked into, and tunes the colony's
// two teleporters to one colour (the transporters hold the first), so they carry the commander.
// Below the barracks stands a battalion of one soldier of each kind, homed at the barracks but
// outside its recruits' battalion so its places stay free; it, the heroes and the scientist
// stand guard where they were placed instead of following the commander. The survival-size maps
// hold the same colony and start it the same way.
#include "defences/transporters.h"
#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "economy/hubs.h"
#include "mission_scripting/trigger.h"
#include "soldiers/battalion.h"
#include "soldiers/soldier_kinds.h"
#include "soldiers/soldiers.h"

namespace game {

namespace {
constexpr double kStartingFood = 200;

/// The rooms that hold the colony: the play map, and the survival-size maps that set it in the
/// middle of rings of portal spots, where up to eight portals open at dusk.
constexpr struct {
  const char* name;
  double maxPortals;
} kColonyRooms[] = {{"rm_PlayTest", -1}, {"rm_HordeTest", 8}, {"rm_HordeTestLarge", 8}};

/// The placed soldiers' names and kinds.
constexpr struct {
  const char* name;
  double soldierType;
} kArmy[] = {{"armySoldier", 0},
             {"armyCenturion", 1},
             {"armyDoorBuster", 2},
             {"armySniper", 4},
             {"armyAssault", 6}};

/// The placed soldiers join one battalion of the barracks; every fighting unit stands guard.
void muster_army() {
  const auto* barracks = eng::first<obj_Barracks>();
  if (!barracks) return;
  const eng::InstanceId battalion =
      eng::instance_create<obj_PlayerSoldierBattalion>(barracks->x, barracks->y);
  if (auto* b = eng::as<obj_PlayerSoldierBattalion>(battalion)) b->barracks = barracks->id;
  eng::each<obj_PlayerSoldier>([&](obj_PlayerSoldier& s) {
    scr_add_to_battalion(s.id, battalion);
    return true;
  });
  eng::each<obj_PlayerNPC>([](obj_PlayerNPC& u) {
    if (dynamic_cast<FightingUnit*>(&u)) scr_follow_player(u, 0);
    return true;
  });
}
}  // namespace

void register_play_test_room() {
  for (const auto& room : kColonyRooms) {
    eng::register_room_code(room.name, [maxPortals = room.maxPortals] {
      if (obj_Controller* c = eng::first<obj_Controller>()) {
        eng::ds_map_set(c->itemMap, "food", kStartingFood);
        c->maxPortals = maxPortals;
      }
      muster_army();
    });
    for (const auto& soldier : kArmy)
      eng::register_instance_code(room.name, soldier.name, [kind = soldier.soldierType] {
        scr_transform_soldier(eng::self_instance()->id, kind);
      });
    for (const char* teleporter : {"teleporterWest", "teleporterEast"})
      eng::register_instance_code(room.name, teleporter,
                                  [] { scr_transporter_next_tuning(eng::self_instance()->id); });
  }
  eng::register_instance_code("rm_PlayTest", "scientistTrigger", [] {
    auto* trigger = dynamic_cast<obj_Trigger*>(eng::self_instance());
    if (!trigger) return;
    trigger->type = "dialog";
    trigger->messageHead = "Scientist:";
    trigger->messageText = "Cross the bridge.  I'll be right behind you..";
    trigger->actor = "scientist";
    trigger->audio = sound_asset("sfx_P01M01_004");
  });
}

}  // namespace game
