// The player's soldiers, heroes and the scientist, the soldier AI controller and skills.
#pragma once

#include "engine/ids.h"
#include "game/follower.h"
#include "settlers/player_npc.h"
#include "soldiers/battalion.h"
#include "soldiers/skill.h"
#include "soldiers/soldier_kinds.h"
#include "soldiers/target_ranking.h"
#include "world/psoldier_grid.h"

namespace game {

/// Soldiers, heroes and the scientist share one design. Their Create drops the settler states and
/// makes them follow the commander. Each walks back to its spot (`homeX`, `homeY`) every 10
/// steps, keeps the best enemy within reach as its target, fires the first of its skills that is
/// ready and reaches it, heals a point at a time and dies into a corpse. They own the skills their
/// kind gives them, which go with them, and stop following when they go.
class FightingUnit : public obj_PlayerNPC, public SoldierKind, public Follower {
 public:
  eng::DsId queue = -1;                     ///< the candidates of one target ranking
  eng::InstanceId flashlight = eng::noone;  ///< its own torch, which ends with it
  double animationImageSpeed = 0.5;         ///< walking and skill animations
  double regenRate = 150;                   ///< steps between two healed points
  double pathfindingRate = 10;              ///< steps between two walks home

  void create() override;
  void destroy() override;
  void step() override;
  void path_ended() override;
  void animation_end() override;

  void fire_skills();  ///< alarm 0
  void regenerate();   ///< alarm 3
  void walk_home();    ///< alarm 5

 protected:
  /// Keeps its target while it can shoot it, else ranks the enemies in its first skill's range.
  virtual void upkeep_target();
  /// The shared create steps after the parent's: following, spot, torch, side and timers.
  void set_up(double regen_rate);
  /// Its info box draws its picture about its middle.
  void centre_box_picture();
  /// Its target while any enemy unit is within its facing reach, else nullptr.
  const eng::Instance* target_while_enemy_near() const;
  /// Faces `toward` when given, else its motion; then its body.
  void draw_facing(const eng::Instance* toward);
};

/// The shared alarms of the soldier family.
template <class T>
void fighting_unit_events(eng::EventTable<T>& t) {
  t.alarm(0, &T::fire_skills);
  t.alarm(3, &T::regenerate);
  t.alarm(5, &T::walk_home);
}

/// The player's recruited soldier: a basic soldier until transformed, and it finds itself a
/// barracks.
class obj_PlayerSoldier : public FightingUnit {
 public:
  void create() override;
  /// It faces its target while any enemy unit is near.
  void draw() override;
  static void events(eng::EventTable<obj_PlayerSoldier>& t);

 private:
  void find_home();  ///< alarm 4
};

/// A soldier's special buttons, all hidden: the guard toggle "Toggle Guard Mode" in the upper row's
/// third cell, and the transforms to Centurian (upper row, first cell), Door-Breaker, Sniper and
/// Assault Soldier (the lower row), each at `self`'s upgrade price and carrying the kind in
/// `transformType`. The toggle is listed after the transforms.
void scr_spawn_soldier_upgrade_buttons(const obj_Structure& self, eng::InstanceId infoBox);

/// The two named officers: they heal five times as fast as a soldier, never join a barracks and
/// clear the soldier-grid cells their sprite spans where they arrive.
class obj_HeroParent : public FightingUnit {
 public:
  void create() override;
  /// It faces its target only while that target itself is near.
  void draw() override;
  static void events(eng::EventTable<obj_HeroParent>& t) { fighting_unit_events(t); }
};

class obj_Kestermole : public obj_HeroParent {
 public:
  void create() override;
};

class obj_Elswerth : public obj_HeroParent {
 public:
  void create() override;
};

/// The unarmed scientist the commander escorts: he follows until his mission releases him, never
/// looks for a target, heals a point every ten seconds and speaks as "scientist".
class obj_Scientist : public FightingUnit {
 public:
  void create() override;
  static void events(eng::EventTable<obj_Scientist>& t);

 protected:
  void upkeep_target() override {}

 private:
  void heal_slowly();  ///< alarm 3: no upgrade or ground hastens it
};

/// A rifleman of the level rather than of the army: placed by rooms or sent by missions, it
/// fights like a basic soldier but sits under the structure parent in the object tree, so it
/// takes no orders, joins no barracks or battalion, counts in no population, lifts no fog and is
/// hit, repaired and demolished like a building. Missions move it only through `homeX`, `homeY`.
/// It reuses the soldier's handlers through the C++ class; the object tree keeps it out of
/// everything that looks for friendly units.
class obj_PlayerSoldierProp : public FightingUnit {
 public:
  void create() override;
  /// The structure parent's work, then the soldier's targeting, contact wounds and death.
  void step() override;
  /// Only its bar, box, skills and routes go: no rubble, dust or alarm voice.
  void destroy() override;
  void draw() override;
  void path_ended() override { image_speed = 0; }
  void room_start() override { obj_Structure::room_start(); }
  void mouse_enter() override { obj_Structure::mouse_enter(); }
  void mouse_leave() override { obj_Structure::mouse_leave(); }
  /// Repaired by hand like any building: the commander within reach starts work on it.
  void right_released() override { obj_Structure::right_released(); }
  static void events(eng::EventTable<obj_PlayerSoldierProp>& t) { fighting_unit_events(t); }
  /// What a room may set on the level's soldier: its weight as a target, its health and its hit.
  static void fields(eng::FieldTable<obj_PlayerSoldierProp>& t);
};

}  // namespace game
