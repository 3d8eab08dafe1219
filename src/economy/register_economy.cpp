// The economy's objects.
#include "economy/farm.h"
#include "engine/object.h"

namespace game {

void register_economy() {
  auto& reg = eng::objects();
  reg.add<obj_Farm, obj_PlayerStructure>(
      {"obj_Farm", "spr_FarmSmall", "", 6000, true, true, false});
  reg.add<obj_QueuedAction, GameObject>({"obj_QueuedAction", "", "", 0, true, false, false});
}

}  // namespace game
