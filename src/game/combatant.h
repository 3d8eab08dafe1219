// What skills, target ranking and battalions read and write on the fighting units of either side,
// and on the battalions both sides group them in.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"

namespace game {

/// The fields of a unit that can fight through skills: the player's soldiers and every friendly
/// unit, the soldier props and the enemy units. Nothing here assumes the player's side.
struct Combatant {
  eng::InstanceId target = eng::noone;     ///< what it aims at (a settler: the node it works)
  eng::InstanceId battalion = eng::noone;  ///< its group of either side; noone without one
  double attack = 0;                       ///< the damage of its melee hits and shots
  double defense = 0;
  double accuracy = 0;
  double class_ = 0;  ///< the game's `class`: 0 melee, 1 ranged, 2 support; orders its battalion
  double immobilized = 0;               ///< 1 while a shot it fired recharges
  eng::DsId batQueue = -1;              ///< the wounded of its battalion during one heal
  eng::InstanceId skill0 = eng::noone;  ///< its skills in the order it tries them, owned
  eng::InstanceId skill1 = eng::noone;
  eng::InstanceId skill2 = eng::noone;
};

/// The fields of both battalion kinds: the player's soldier battalion and the enemy battalion.
/// The bonuses are 0 at creation and changed only by buffs.
struct BattalionFields {
  eng::DsId unitList = -1;  ///< its units' ids; position 0 leads
  eng::InstanceId barracks = eng::noone;
  double attackBonus = 0;
  double defenseBonus = 0;      ///< when not 0, the damage its enemy units take is scaled by it
  double moveSpeedBonus = 0;    ///< added to its units' speed
  double attackSpeedBonus = 0;  ///< when not 0, scales its units' skill recharges
};

/// The hit points of a unit or structure of either side; nullptr for an instance with none.
double* hp_of(eng::Instance& inst);
/// Its full hit points; 0 for an instance with none.
double start_health_of(const eng::Instance& inst);
/// Its side (0 the player); -1 for an instance that belongs to none.
double faction_of(const eng::Instance& inst);
/// 1 when its position is its sprite's centre rather than its top-left corner.
double origin_at_center_of(const eng::Instance& inst);

}  // namespace game
