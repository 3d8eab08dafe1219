// Enemy units.
#include "enemies/enemy.h"
#include "enemies/zezeru_builder.h"
#include "engine/object.h"

namespace game {

// Adds the enemy classes to the engine's object registry, pairing each with its parent class. A
// parent registered here comes before its children, as obj_Enemy, then obj_Demon, then
// obj_Soldier.
void register_enemies() {
  auto& reg = eng::objects();
  reg.add<obj_Enemy, GameObject>({"obj_Enemy", "", "", 75, true, false, false});
  reg.add<obj_Demon, obj_Enemy>({"obj_Demon", "", "", 0, true, false, false});
  reg.add<obj_Soldier, obj_Demon>({"obj_Soldier", "spr_ZombieBody", "", 0, true, false, false});
  reg.add<obj_RangedEnemy, obj_Demon>(
      {"obj_RangedEnemy", "spr_RangedBody", "", 0, true, false, false});
  reg.add<obj_Bomber, obj_Demon>(
      {"obj_Bomber", "spr_DemonBiopulserWalking", "", 0, true, false, false});
  reg.add<obj_ZezeruMelee, obj_Enemy>(
      {"obj_ZezeruMelee", "spr_ZezeruMeleeWalk", "", 0, true, false, false});
  reg.add<obj_ZezeruRanged, obj_Enemy>(
      {"obj_ZezeruRanged", "spr_ZezeruRanged", "", 0, true, false, false});
  reg.add<obj_ZezeruShaman, obj_Enemy>(
      {"obj_ZezeruShaman", "spr_ZezeruShaman", "", 0, true, false, false});
  // Sits directly under obj_EnemyTargetable, not obj_Enemy; scr_spawn_enemy creates this class
  // whatever the unit type.
  reg.add<obj_GenericEnemy, obj_EnemyTargetable>(
      {"obj_GenericEnemy", "", "", 0, true, false, false});
  // Names the same sprite as obj_ZezeruMelee, so renaming that sprite means changing both entries.
  reg.add<obj_ZezeruBuilder, obj_GenericEnemy>(
      {"obj_ZezeruBuilder", "spr_ZezeruMeleeWalk", "", 0, true, false, false});
}

}  // namespace game
