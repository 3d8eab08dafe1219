// Enemy units: the older per-kind enemies (demons and Zezeru) and the data-driven enemy.
#pragma once

#include "construction/structure.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "soldiers/combatant.h"

namespace game {

class obj_AoE;
class obj_Projectile;
class obj_TowerPulse;

/// The parent of the per-kind enemies; it follows its path with the engine's path motion.
class obj_Enemy : public GameObject {
 public:
  double hp = 1;
  double faction = 1;      ///< 1 demons, 2 Zezeru (each kind's Create sets it)
  double immobilized = 0;  ///< 1 while rooted by an area effect
  double blood_color = 255;
  double spread = 20;
  double number = 5;

  static void events(eng::EventTable<obj_Enemy>& t);

 private:
  void touched_area_effect(obj_AoE& effect);
  /// 1 hit point in every step inside a pulser's pulse, whatever its strength, unless paused.
  // Stand-in: the blood it leaves comes with the older enemy kinds.
  void touched_pulse(obj_TowerPulse& pulse);
  void end_root() { immobilized = 0; }  ///< alarm 5
};

class obj_Demon : public obj_Enemy {};
class obj_Soldier : public obj_Demon {};
class obj_RangedEnemy : public obj_Demon {};
/// The demon bomber: releases a bio pulse when a friendly unit or the commander comes in range.
class obj_Bomber : public obj_Demon {
 public:
  double inRange = 0;
  double maxRadius = 0;  ///< pixels
};
class obj_ZezeruMelee : public obj_Enemy {};
class obj_ZezeruRanged : public obj_Enemy {};
class obj_ZezeruShaman : public obj_Enemy {};

/// The data-driven enemy: its kind, rank, faction and class select its statistics.
/// Stand-in: the kinds, ranks and battalions come with the enemies; until then an enemy looks like
/// a demon soldier unless it is given a sprite.
/// Its `immobilized` (1 while rooted) is freed by no alarm of its own; a shot it fires frees it
/// when the shot's skill has recharged.
class obj_GenericEnemy : public obj_EnemyTargetable, public Combatant {
 public:
  double isStationary = 0;  ///< 1 for enemies that hold a post
  double lastImageSpeed = 0.5;
  double startHealth = 1;
  double targetPriority = 10;  ///< weight when the player's soldiers choose a target

  void create() override;
  static void events(eng::EventTable<obj_GenericEnemy>& t);
  /// A placed enemy may be given its hit points.
  static void fields(eng::FieldTable<obj_GenericEnemy>& t) {
    t.field("hp", static_cast<double obj_GenericEnemy::*>(&obj_GenericEnemy::hp));
  }
  // Stand-in: an enemy that has lost its hit points leaves a body and goes; its kinds' own deaths
  // come with the enemy units.
  void step() override;

 private:
  void touched_area_effect(obj_AoE& effect);
  /// The pulse's damage in every step inside a pulser's pulse, unless paused.
  void touched_pulse(obj_TowerPulse& pulse);
  /// A shot of another side: its damage, scaled by the battalion's defence bonus while that is
  /// not 0.
  void hit_by_shot(obj_Projectile& shot);
};

/// Sets the enemy's path speed and walking animation again from its own state (run for every
/// enemy when the game resumes).
// Stand-in: the older enemy kinds do not walk yet, so there is nothing to set again.
inline void ensoldier_move(obj_Enemy& /*self*/) {}

/// A battalion of demons (its make-up chosen by the current `Level`) or of the Zezeru at (x, y).
// Stand-in: battalions do not march yet, so nothing is spawned.
inline void scr_create_demon_battalion(double /*x*/, double /*y*/) {}
inline void scr_create_zezeru_battalion(double /*x*/, double /*y*/) {}

/// Scales a number by the difficulty holder's difficulty: Easy two thirds, Hard one and a half,
/// Brutal twice (rounded up); Normal, or no difficulty holder, leaves it.
double scr_modify_based_on_difficulty(double value);

}  // namespace game
