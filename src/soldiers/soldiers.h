// The player's soldiers, heroes and the scientist, the soldier AI controller and skills.
#pragma once

#include "engine/ids.h"
#include "settlers/player_npc.h"
#include "soldiers/battalion.h"
#include "soldiers/psoldier_grid.h"
#include "soldiers/skill.h"
#include "soldiers/soldier_kinds.h"
#include "soldiers/target_ranking.h"

namespace game {

/// Soldiers, heroes and the scientist are no workers: their Create drops the settler states.
/// They own the skills their kind gives them, which go with them.
template <class Base>
class FightingUnit : public Base, public SoldierKind {
 public:
  eng::DsId queue = -1;  ///< the candidates of one target ranking

  void create() override {
    Base::create();
    this->drop_states();
  }
  void destroy() override {
    Base::destroy();
    destroy_skills(*this);
  }
};

class obj_PlayerSoldier : public FightingUnit<obj_PlayerNPC> {
 public:
  double follow = 0;            ///< 1 while it follows the commander
  double homeX = 0, homeY = 0;  ///< the spot it walks to
  eng::InstanceId flashlight = eng::noone;
};

/// A hero, and the scientist below, clear the soldier-grid cells their sprite spans where they
/// arrive.
class obj_HeroParent : public FightingUnit<obj_PlayerNPC> {
 public:
  void create() override;
  double homeX = 0, homeY = 0;  ///< the spot it walks to
  eng::InstanceId flashlight = eng::noone;
};

class obj_Scientist : public FightingUnit<obj_PlayerNPC> {
 public:
  void create() override;
  eng::InstanceId flashlight = eng::noone;
};

/// A soldier placed in the map for show.
class obj_PlayerSoldierProp : public obj_Structure {
 public:
  eng::InstanceId flashlight = eng::noone;
};

}  // namespace game
