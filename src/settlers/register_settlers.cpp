// The settlers' objects.
#include "engine/object.h"
#include "settlers/player_npc.h"

namespace game {

void register_settlers() {
  auto& reg = eng::objects();
  reg.add<obj_PlayerNPC, obj_PlayerBuilding>({"obj_PlayerNPC", "", "", 0, true, false, false});
  reg.add<obj_Fisherman, obj_PlayerNPC>(
      {"obj_Fisherman", "spr_FishermanWalk01", "", 100, true, false, false});
  reg.add<obj_Miner, obj_PlayerNPC>({"obj_Miner", "spr_MinerWalk01", "", 100, true, false, false});
}

}  // namespace game
