// Enemy units: the data-driven enemy (and, through older_enemies.h, the older per-kind enemies).
#pragma once

#include <string>

#include "construction/structure.h"
#include "enemies/older_enemies.h"
#include "engine/audio.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "soldiers/combatant.h"

namespace game {

class obj_AoE;
class obj_Projectile;
class obj_TowerPulse;

/// The data-driven enemy of which every battalion is made: its kind `unitType` and rank
/// `unitRank` select its statistics, and its kind sets its `faction` and `class_`. The defaults
/// below are those of Create; the kind table, rank and difficulty overwrite most of them at once.
/// Its `immobilized` (1 while rooted) is freed by no alarm of its own; a shot it fires frees it
/// when the shot's skill has recharged.
// Stand-in: the kinds, ranks and battalions come with the enemies; until then an enemy looks like
// a demon soldier unless it is given a sprite.
class obj_GenericEnemy : public obj_EnemyTargetable, public Combatant {
 public:
  double startHealth = 15;     ///< full health
  double startSpeed = 3;       ///< base speed, pixels per step
  double moveSpeed = 3;        ///< current path speed, recomputed every movement step
  double distMod = 1;          ///< weight of distance when it ranks targets
  double goldGive = 0;         ///< paid to the colony when it is killed
  double canShoot = 1;         ///< read by the battalion planner
  double speedModifer = 0.8;   ///< speed factor of its movement
  double originAtCenter = 1;   ///< its origin is its sprite's centre
  double unitRank = 2;         ///< 0 to 6
  double statModifier = 1;     ///< the rank's multiplier
  double unitType = eng::noone;  ///< row of the kind table
  double targetPriority = 10;  ///< weight when the player's soldiers choose a target
  double guardModeEnabled = 0;  ///< 1 shows the shield effect around it
  double isStationary = 0;     ///< 1 for enemies that hold a post
  double stationaryRadius = 0;  ///< how far a stationary enemy may leave its post
  double stationaryX = 0, stationaryY = 0;  ///< the post
  eng::AssetIndex walkingSprite = eng::noone, deathSprite = eng::noone;
  eng::AssetIndex walkingSkillSprite0 = eng::noone;  ///< walking while the first skill plays
  eng::AssetIndex skillSprite0 = eng::noone, skillSprite1 = eng::noone, skillSprite2 = eng::noone;
  eng::PartEmitterId shieldBaseEmitter = eng::noone, shieldTopEmitter = eng::noone;
  double lastX = 0, lastY = 0;  ///< position at the last movement step
  double lastImageSpeed = 0.5;  ///< animation speed kept while the game is paused
  double animationImageSpeed = 0.5;
  double targetedBy = 0;        ///< attackers holding it as their target
  eng::AudioEmitterId audioEmitter = -1;
  double pathToPlayer = 0;      ///< 1 once a path to its target has been found
  eng::AssetIndex path = -1;    ///< its own path
  eng::InstanceId healthBar = eng::noone;
  eng::InstanceId newBat = eng::noone;  ///< the battalion it founded itself
  double playerDistance = 0;    ///< left by its target ranking
  std::string title = "Demon Soldier";
  std::string desc = "Demonic infantry unit";
  double level = 1, maxLevel = 2, xp = 0, canLevelWithXP = 0;
  eng::AssetIndex sprite = eng::noone;  ///< the info box's picture
  eng::DsId buttonList = eng::noone;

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

/// Scales a number by the difficulty holder's difficulty: Easy two thirds, Hard one and a half,
/// Brutal twice (rounded up); Normal, or no difficulty holder, leaves it.
double scr_modify_based_on_difficulty(double value);

}  // namespace game
