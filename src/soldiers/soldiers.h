// The player's soldiers, heroes and the scientist, the soldier AI controller and skills.
#pragma once

#include "engine/ids.h"
#include "settlers/player_npc.h"
#include "soldiers/battalion.h"
#include "soldiers/follower.h"
#include "soldiers/psoldier_grid.h"
#include "soldiers/skill.h"
#include "soldiers/soldier_kinds.h"
#include "soldiers/target_ranking.h"

namespace game {

/// Soldiers, heroes and the scientist are no workers: their Create drops the settler states and
/// makes them follow the commander. They own the skills their kind gives them, which go with them,
/// and stop following when they go.
template <class Base>
class FightingUnit : public Base, public SoldierKind, public Follower {
 public:
  eng::DsId queue = -1;  ///< the candidates of one target ranking

  void create() override {
    Base::create();
    this->drop_states();
    // Every new unit starts behind the commander; orders and missions may change that.
    this->follow = 0;
    this->stance = "Follow";
    scr_follow_player(*this, 1);
  }
  void destroy() override {
    Base::destroy();
    scr_follow_player(*this, 0);
    destroy_skills(*this);
  }
};

/// The player's recruited soldier. It walks back to its spot (`homeX`, `homeY`) every 10 steps,
/// keeps the best enemy within reach as its target, fires the first of its skills that is ready
/// and reaches it, heals a point at a time, finds itself a barracks and dies into a corpse.
class obj_PlayerSoldier : public FightingUnit<obj_PlayerNPC> {
 public:
  eng::InstanceId flashlight = eng::noone;  ///< its own torch, which ends with it
  double animationImageSpeed = 0.5;         ///< walking and skill animations
  double regenRate = 150;                   ///< steps between two healed points
  double pathfindingRate = 10;              ///< steps between two walks home

  void create() override;
  void step() override;
  void path_ended() override;
  void animation_end() override;
  void draw() override;
  static void events(eng::EventTable<obj_PlayerSoldier>& t);

 private:
  void fire_skills();  ///< alarm 0
  void regenerate();   ///< alarm 3
  void find_home();    ///< alarm 4
  void walk_home();    ///< alarm 5
};

/// A hero, and the scientist below, clear the soldier-grid cells their sprite spans where they
/// arrive.
class obj_HeroParent : public FightingUnit<obj_PlayerNPC> {
 public:
  void create() override;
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
