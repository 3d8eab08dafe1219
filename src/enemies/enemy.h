// Enemy units: the data-driven enemy (and, through older_enemies.h, the older per-kind enemies).
#pragma once

#include <string>

#include "construction/structure.h"
#include "enemies/enemy_path_fields.h"
#include "enemies/older_enemies.h"
#include "engine/audio.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "game/combatant.h"

namespace game {

class obj_AoE;
class obj_PlayerMeleeCone;
class obj_Projectile;
class obj_TowerPulse;

/// The data-driven enemy of which every battalion is made: its kind `unitType` and rank
/// `unitRank` select its statistics, and its kind sets its `faction` and `class_`. The defaults
/// below are those of Create; the kind table, rank and difficulty overwrite most of them at once.
/// It has no sprite of its own: the kind table gives it its walking sprite. It attacks only
/// through its skills (alarm 0); besides, it wears down the player's structures it presses
/// against. Its Destroy alone frees its health bar, info box, audio emitter, skills and shield
/// emitters and takes it out of its battalion; a child that replaces Destroy frees what it made.
class obj_GenericEnemy : public obj_EnemyTargetable, public Combatant, public EnemyPathFields {
 public:
  // Its parents end 48 bytes into a memory line (instances start on a line), so two fields
  // read only when it is killed or ranks its targets fill the rest of it. Then what every unit's
  // step reads shares one line, and what a walking unit reads besides the next.
  double distMod = 1;             ///< weight of distance when it ranks targets
  double goldGive = 0;            ///< paid to the colony when it is killed
  double heardX = 0, heardY = 0;  ///< where its audio emitter was placed last
  double pathToPlayer = 0;        ///< 1 once a path to its target has been found
  eng::AudioEmitterId audioEmitter = -1;
  eng::AssetIndex walkingSprite = eng::noone;
  double startSpeed = 3;        ///< base speed, pixels per step
  double moveSpeed = 3;         ///< current path speed, recomputed every movement step
  double speedModifer = 0.8;    ///< speed factor of its movement
  double isStationary = 0;      ///< 1 for enemies that hold a post
  double stationaryRadius = 0;  ///< how far a stationary enemy may leave its post
  double guardModeEnabled = 0;  ///< 1 shows the shield effect around it
  double lastX = 0, lastY = 0;  ///< position at the last movement step
  double animationImageSpeed = 0.5;
  eng::AssetIndex skillSprite0 = eng::noone;
  eng::AssetIndex skillSprite1 = eng::noone, skillSprite2 = eng::noone;
  eng::AssetIndex deathSprite = eng::noone;
  eng::AssetIndex walkingSkillSprite0 = eng::noone;  ///< walking while the first skill plays
  double startHealth = 15;                           ///< full health
  double canShoot = 1;                               ///< read by the battalion planner
  double originAtCenter = 1;                         ///< its origin is its sprite's centre
  double unitRank = 2;                               ///< 0 to 6
  double statModifier = 1;                           ///< the rank's multiplier
  double unitType = eng::noone;                      ///< row of the kind table
  double targetPriority = 10;               ///< weight when the player's soldiers choose a target
  double stationaryX = 0, stationaryY = 0;  ///< the post
  eng::PartEmitterId shieldBaseEmitter = eng::noone, shieldTopEmitter = eng::noone;
  double lastImageSpeed = 0.5;  ///< animation speed kept while the game is paused
  double targetedBy = 0;        ///< attackers holding it as their target
  eng::AssetIndex path = -1;    ///< its own path
  eng::InstanceId healthBar = eng::noone;
  eng::InstanceId newBat = eng::noone;       ///< the battalion it founded itself
  eng::InstanceId textEmitter = eng::noone;  ///< the gold its death paid, floating up
  double playerDistance = 0;                 ///< left by its target ranking
  eng::DsId queue = -1;                      ///< its target ranking's spent queue
  std::string title = "Demon Soldier";
  std::string desc = "Demonic infantry unit";
  double level = 1, maxLevel = 2, xp = 0, canLevelWithXP = 0;
  eng::AssetIndex sprite = eng::noone;  ///< the info box's picture
  eng::DsId buttonList = eng::noone;

  /// Defaults, timers, audio emitter, path, first target (ranked with distMod 1, before the kind
  /// table runs), health bar and info box; counted on the objective panel.
  void create() override;
  /// The kill reward when its hit points are gone, then everything it owns goes and it leaves
  /// its battalion. The parents' Destroy does not run.
  void destroy() override;
  /// Keeps its audio emitter on it; unpaused, it moves itself once a path to its target was
  /// found, and dies at 0 hit points.
  void step() override;
  /// Its shadow, then its body, turned the way it moves.
  void draw() override;
  void animation_end() override;
  /// The health bar shows while the pointer is over it.
  void mouse_enter() override;
  void mouse_leave() override;
  /// Pausing ends its path, which resuming does not restart, and holds its animation.
  void pause_freeze() override;
  void pause_thaw() override;
  static void events(eng::EventTable<obj_GenericEnemy>& t);
  double full_health() const override { return startHealth; }
  /// The targetable's health and its title.
  void read_hud(HudReadings& readings) const override;
  /// Rooms made for tests may place one and give it its hit points.
  static void fields(eng::FieldTable<obj_GenericEnemy>& t) {
    t.field("hp", static_cast<double obj_GenericEnemy::*>(&obj_GenericEnemy::hp));
  }

  void use_skills();                    ///< alarm 0
  void replan_path();                   ///< alarm 2
  void probe_path();                    ///< alarm 4
  void end_root() { immobilized = 0; }  ///< alarm 5
  void check_battalion();               ///< alarm 7
  void refresh_target();                ///< alarm 8

 private:
  /// Its audio emitter to its position, noted in heardX, heardY.
  void place_emitter();
  /// Corpse, kill count, and its end.
  void die();
  void hit_by_sword(obj_PlayerMeleeCone& cone);
  void hit_by_shot(obj_Projectile& shot);
  /// A shot of its own side, which passes through it.
  static bool own_sides_shot(const obj_GenericEnemy& self, const obj_Projectile& shot);
  void touched_area_effect(obj_AoE& effect);
  void touched_pulse(obj_TowerPulse& pulse);
  void touched_structure(obj_Structure& structure);
};

/// Lowers the `targetedBy` of a target that still exists (a structure, the commander, an enemy).
void scr_release_target(eng::InstanceId target);

/// Scales a number by the difficulty holder's difficulty: Easy two thirds, Hard one and a half,
/// Brutal twice (rounded up); Normal, or no difficulty holder, leaves it.
double scr_modify_based_on_difficulty(double value);

}  // namespace game
