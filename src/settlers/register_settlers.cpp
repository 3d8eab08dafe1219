// The settlers' objects.
#include "engine/object.h"
#include "settlers/danger.h"
#include "settlers/player_npc.h"
#include "settlers/refugee.h"
#include "settlers/states.h"
#include "settlers/trades.h"

namespace game {

// Enters the settlers' classes in the engine's object registry, tying each to its parent class and
// to a record with its object name and, where it has them, its sprite and mask. Parents are added
// before their children: obj_PlayerNPC before the trades and the refugee, obj_State before the
// states. The state machine relies on these entries, since it creates states by object index and
// tells them apart by comparing that index, so each state needs an entry of its own.
void register_settlers() {
  auto& reg = eng::objects();
  reg.add<obj_PlayerNPC, obj_PlayerBuilding>({"obj_PlayerNPC", "", "", 0, true, false, false});
  // The trades share one mask, that of every friendly unit.
  reg.add<obj_Fisherman, obj_PlayerNPC>(
      {"obj_Fisherman", "spr_FishermanWalk01", "spr_UnitMask", 100, true, false, false});
  reg.add<obj_Farmer, obj_PlayerNPC>(
      {"obj_Farmer", "spr_FarmerWalk01", "spr_UnitMask", 150, true, false, false});
  reg.add<obj_Builder, obj_PlayerNPC>(
      {"obj_Builder", "spr_BuilderWalk02", "spr_UnitMask", 150, true, false, false});
  reg.add<obj_Miner, obj_PlayerNPC>(
      {"obj_Miner", "spr_MinerWalk01", "spr_UnitMask", 150, true, false, false});
  reg.add<obj_Lumberjack, obj_PlayerNPC>(
      {"obj_Lumberjack", "spr_LumberjackWalk01", "spr_UnitMask", 150, true, false, false});
  // Shares the lumberjack's walking sprite, so the two look alike until something changes the
  // sprite; code must tell them apart by object, not by picture.
  reg.add<obj_Refugee, obj_PlayerNPC>(
      {"obj_Refugee", "spr_LumberjackWalk01", "spr_UnitMask", 0, true, false, false});
  // A corpse descends from GameObject and not from obj_PlayerNPC, so it has none of a settler's
  // fields, such as hp or state.
  reg.add<obj_NPCDeath, GameObject>({"obj_NPCDeath", "", "", 150, true, false, false});

  // As the common parent, its index stands for every state, which lets a test ask whether any
  // state instance is left.
  reg.add<obj_State, GameObject>({"obj_State", "", "", 0, true, false, false});
  reg.add<obj_StatePlayerNPCAnyState, obj_State>(
      {"obj_StatePlayerNPCAnyState", "", "", 0, true, false, false});
  reg.add<obj_StatePlayerNPCWalkout, obj_State>(
      {"obj_StatePlayerNPCWalkout", "", "", 0, false, false, false});
  reg.add<obj_StatePlayerNPCLookForHome, obj_State>(
      {"obj_StatePlayerNPCLookForHome", "", "", 0, true, false, false});
  reg.add<obj_StatePlayerNPCSeekResource, obj_State>(
      {"obj_StatePlayerNPCSeekResource", "", "", 0, true, false, false});
  reg.add<obj_StatePlayerNPCGoToResource, obj_State>(
      {"obj_StatePlayerNPCGoToResource", "", "", 0, true, false, false});
  reg.add<obj_StatePlayerNPCGather, obj_State>(
      {"obj_StatePlayerNPCGather", "", "", 0, true, false, false});
  reg.add<obj_StatePlayerNPCReturnHome, obj_State>(
      {"obj_StatePlayerNPCReturnHome", "", "", 0, true, false, false});
  reg.add<obj_StatePlayerNPCRunAway, obj_State>(
      {"obj_StatePlayerNPCRunAway", "", "", 0, true, false, false});
  reg.add<obj_StatePlayerNPCGoToGarrison, obj_State>(
      {"obj_StatePlayerNPCGoToGarrison", "", "", 0, true, false, false});
  reg.add<obj_StatePlayerNPCDying, obj_State>(
      {"obj_StatePlayerNPCDying", "", "", 0, true, false, false});
}

}  // namespace game
