// Soldiers, heroes, skills and the soldier AI controller.
#include "engine/object.h"
#include "soldiers/soldiers.h"

namespace game {

// Registers the soldier side's object types with the engine's object table, each under the parent
// type whose class it builds on. The playable soldier, the hero parent and the scientist hang
// under obj_PlayerNPC and the soldier prop under obj_Structure; the AI controller, the battalion
// and the skill sit directly under GameObject.
void register_soldiers() {
  auto& reg = eng::objects();
  reg.add<obj_PSoldierAIController, GameObject>(
      {"obj_PSoldierAIController", "", "", 0, true, false, false});
  reg.add<obj_PlayerSoldier, obj_PlayerNPC>(
      {"obj_PlayerSoldier", "spr_PlayerSoldierBody", "", 10, true, false, false});
  reg.add<obj_HeroParent, obj_PlayerNPC>(
      {"obj_HeroParent", "spr_KestermoleWalkSword", "", 10, true, false, false});
  reg.add<obj_Scientist, obj_PlayerNPC>(
      {"obj_Scientist", "spr_FarmerWalk02", "", 10, true, false, false});
  reg.add<obj_PlayerSoldierProp, obj_Structure>(
      {"obj_PlayerSoldierProp", "spr_PlayerSoldierBody", "", 10, true, false, false});
  reg.add<obj_PlayerSoldierBattalion, GameObject>(
      {"obj_PlayerSoldierBattalion", "", "", 0, true, false, false});
  reg.add<obj_Skill, GameObject>({"obj_Skill", "", "", 0, true, false, false});
}

}  // namespace game
