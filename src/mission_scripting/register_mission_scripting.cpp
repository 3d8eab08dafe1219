// Mission scripting: triggers placed by the level designers.
#include "engine/object.h"
#include "mission_scripting/trigger.h"

namespace game {

void register_mission_scripting() {
  eng::objects().add<obj_Trigger, GameObject>(
      {"obj_Trigger", "spr_Trigger", "", 0, true, false, false});
}

}  // namespace game
