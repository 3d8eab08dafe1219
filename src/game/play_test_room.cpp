// The test map's own room code: it starts the colony with food in store, as a mission's opening
// stock would, so the dawn upkeep can be watched, gives the trigger north of the commander the
// scientist's first line on the road, so a voiced line can be walked into, and tunes the colony's
// two teleporters to one colour (the transporters hold the first), so they carry the commander.
#include "defences/transporters.h"
#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "mission_scripting/trigger.h"

namespace game {

namespace {
constexpr double kStartingFood = 200;
}

void register_play_test_room() {
  eng::register_room_code("rm_PlayTest", [] {
    if (const obj_Controller* c = eng::first<obj_Controller>())
      eng::ds_map_set(c->itemMap, "food", kStartingFood);
  });
  eng::register_instance_code("rm_PlayTest", "scientistTrigger", [] {
    auto* trigger = dynamic_cast<obj_Trigger*>(eng::self_instance());
    if (!trigger) return;
    trigger->type = "dialog";
    trigger->messageHead = "Scientist:";
    trigger->messageText = "Cross the bridge.  I'll be right behind you..";
    trigger->actor = "scientist";
    trigger->audio = sound_asset("sfx_P01M01_004");
  });
  for (const char* teleporter : {"teleporterWest", "teleporterEast"})
    eng::register_instance_code("rm_PlayTest", teleporter,
                                [] { scr_transporter_next_tuning(eng::self_instance()->id); });
}

}  // namespace game
