// The commander, his forge upgrades, the projectile family, the blast and the area weapons.
#include "engine/object.h"
#include "player/area_effects.h"
#include "player/explosion.h"
#include "player/player.h"
#include "player/projectile.h"

namespace game {

// Enters each class of the family into the engine's object table under its object name, with its
// parent as the second template argument. That parent matches the C++ base class, and a base is
// added before the kinds derived from it.
void register_player() {
  auto& reg = eng::objects();
  reg.add<obj_Player, GameObject>(
      {"obj_Player", "spr_PlayerWalking", "spr_UnitMask", 0, true, false, false});
  reg.add<obj_PlayerUpgradesController, GameObject>(
      {"obj_PlayerUpgradesController", "", "", 0, true, false, false});
  reg.add<obj_Projectile, GameObject>(
      {"obj_Projectile", "spr_Bullet", "", -10, true, false, false});
  reg.add<obj_EnemyProjectile, obj_Projectile>(
      {"obj_EnemyProjectile", "", "", 0, true, false, false});
  reg.add<obj_PlayerProjectile, obj_Projectile>(
      {"obj_PlayerProjectile", "", "", 0, true, false, false});
  reg.add<obj_Bullet, obj_PlayerProjectile>(
      {"obj_Bullet", "spr_Bullet", "", 30, true, false, false});
  // The chain runs through obj_Bullet and obj_PlayerProjectile to obj_Projectile, so a target's
  // collision with obj_Projectile fires for the cone as well.
  reg.add<obj_PlayerMeleeCone, obj_Bullet>(
      {"obj_PlayerMeleeCone", "spr_MeleeConeSmall", "", 0, false, true, false});
  // The blast descends from GameObject, so handlers for obj_Projectile don't fire for it.
  reg.add<obj_EnemyExplosion, GameObject>(
      {"obj_EnemyExplosion", "", "spr_LargeCircle", 50, true, false, false});
  reg.add<obj_AoE, GameObject>({"obj_AoE", "spr_Circle32", "", 0, false, false, false});
  reg.add<obj_AoEOrb, GameObject>({"obj_AoEOrb", "spr_OrbImm", "", 0, true, false, false});
  reg.add<obj_BioPulse, GameObject>(
      {"obj_BioPulse", "spr_BiopulseCircle", "", -100, true, false, false});
}

}  // namespace game
