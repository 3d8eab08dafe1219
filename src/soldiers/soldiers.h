// The player's soldiers, heroes and the scientist, the soldier AI controller and skills.
#pragma once

#include "engine/ids.h"
#include "settlers/player_npc.h"
#include "soldiers/psoldier_grid.h"

namespace game {

/// Soldiers, heroes and the scientist are no workers: their Create drops the settler states.
template <class Base>
class NoWorkCycle : public Base {
 public:
  void create() override {
    Base::create();
    this->drop_states();
  }
};

class obj_PlayerSoldier : public NoWorkCycle<obj_PlayerNPC> {
 public:
  double follow = 0;            ///< 1 while it follows the commander
  double homeX = 0, homeY = 0;  ///< the spot it walks to
  eng::InstanceId flashlight = eng::noone;
};

class obj_HeroParent : public NoWorkCycle<obj_PlayerNPC> {
 public:
  double homeX = 0, homeY = 0;  ///< the spot it walks to
  eng::InstanceId flashlight = eng::noone;
};

class obj_Scientist : public NoWorkCycle<obj_PlayerNPC> {
 public:
  eng::InstanceId flashlight = eng::noone;
};

/// A group of the player's soldiers, made by its barracks, whose member list it holds.
/// Stand-in: only the member list and the barracks; the group's orders, formation and leader
/// come with the soldiers.
class obj_PlayerSoldierBattalion : public GameObject {
 public:
  eng::DsId unitList = -1;  ///< the members' ids in the order they joined; owned
  eng::InstanceId barracks = eng::noone;
  void create() override;
  void destroy() override;
};

/// A soldier placed in the map for show.
class obj_PlayerSoldierProp : public obj_Structure {
 public:
  eng::InstanceId flashlight = eng::noone;
};

/// A unit's skill; type 3 is the bio pulse.
class obj_Skill : public GameObject {
 public:
  double type = 0;
  double range = 0;     ///< pixels
  double recharge = 0;  ///< steps
  eng::InstanceId master = eng::noone;
};

}  // namespace game
