// The older per-kind enemies: a demon soldier, caster and bomber under obj_Demon, and a Zezeru
// warrior, gunner and shaman, all under obj_Enemy. They share their parent's set-up, timers, hits,
// blood and battalion check, and the movement, targeting and battalion scripts of the data-driven
// enemy; each kind adds its own step, drawing and death. No room places them.
#pragma once

#include <string>

#include "enemies/enemy_path_fields.h"
#include "engine/audio.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/combatant.h"
#include "game/game_object.h"
#include "hud/info_box_owner.h"

namespace game {

class obj_AoE;
class obj_PlayerMeleeCone;
class obj_PlayerSoldier;
class obj_Projectile;
class obj_Structure;
class obj_TowerPulse;

/// The parent of the older family. Its own `immobilized`, `target`, `battalion` and `class_` are
/// the Combatant fields, so the battalion scripts treat it like any fighting unit.
class obj_Enemy : public GameObject, public Combatant, public InfoBoxOwner, public EnemyPathFields {
 public:
  double blood_color = 255;  ///< the colour of its puddles (red)
  double spread = 20;        ///< pixels over which a splash scatters
  double number = 5;         ///< the most puddles in one splash
  double targetedBy = 0;     ///< units holding it as their target
  double startHealth = 50;
  double hp = 50;
  double xpWorth = 10;
  double faction = 1;  ///< 1 demons, 2 Zezeru (each kind's Create sets it)
  eng::AudioEmitterId audioEmitter = -1;
  double pathToPlayer = 0;  ///< 1 for good once its target was found reachable
  eng::InstanceId healthBar = eng::noone;
  eng::InstanceId newBat = eng::noone;  ///< the battalion it founded itself
  std::string title = "NULL", desc = "NULL";
  eng::AssetIndex sprite = eng::noone;  ///< the info box's picture
  eng::DsId buttonList = eng::noone;
  eng::AssetIndex path = -1;  ///< its own path
  double startSpeed = 0, moveSpeed = 0;  ///< pixels a step
  double speedModifer = 0.8;
  double distMod = 1.5;  ///< weight of distance in its target ranking
  double canShoot = 1;
  double headImage = 0, bodyImage = 1;  ///< frames drawn as head and body
  double headFallDir = 0;               ///< degrees off the facing along which the head falls
  double headX = 0, headY = 0;          ///< how far the head has slid off while dying
  double bodyAlpha = 1, headAlpha = 1;
  double deathTimer = 30;  ///< dying steps left; 30 marks the first
  double dawn = 0;
  double attackBuilding = 0;
  double goldGive = 0;  ///< paid to the colony at its death
  eng::InstanceId textEmitter = eng::noone;
  double sound = 0;  ///< the last idle growl chosen
  double playerDistance = 0;  ///< left by its target ranking
  eng::DsId queue = -1;       ///< the ranking's working queue (stale after it)
  // What the shared movement script reads. An older enemy never holds a post, stops its
  // animation by no walking sprite, and animates at the speed its kind gives it.
  double isStationary = 0, stationaryRadius = 0;
  eng::AssetIndex walkingSprite = eng::noone;
  double animationImageSpeed = 0;
  double lastX = 0, lastY = 0;

  void create() override;
  void destroy() override;
  /// The sound emitter follows it, paused or not.
  void step() override;
  void mouse_enter() override;
  void mouse_leave() override;
  /// Pausing ends its path, which resuming does not restart: its walk speed and animation are
  /// set again from its own state.
  void pause_freeze() override;
  void pause_thaw() override;
  static void events(eng::EventTable<obj_Enemy>& t);
  double* hit_points() override { return &hp; }
  /// Its battalion has gone from under it (a load took the battalions away): it belongs to none
  /// and looks for one again at its next step, as it did when it was made.
  void battalion_gone();
  double full_health() const override { return startHealth; }
  double side() const override { return faction; }
  /// Its hit points against startHealth, and its title.
  void read_hud(HudReadings& readings) const override;

  /// How the two older shooters differ; each fills one.
  struct ShooterRules {
    /// The shot at the aim point, its flash and the reload.
    void (*fire)(obj_Enemy& self, double aimX, double aimY);
    /// True when it keeps its path while it cannot fire.
    bool (*keeps_path_while_reloading)(const obj_Enemy& self);
    /// What the first dying step does after the gold: the death sound, leaving the battalion.
    void (*last_words)(obj_Enemy& self);
  };

 protected:
  /// The kinds' own step acts only once a path was found and while the game runs.
  bool may_act() const;
  /// A gone target is replaced by the ranking's choice.
  void rank_if_target_gone();
  /// Gives back its count on the target it holds, then takes the ranking's choice, counted there.
  void rank_target();
  /// Gives back its count on the target it holds. It counts itself only on the commander and on
  /// structures (by ranking or touch); a companion or a member it heals is held uncounted.
  void release_target();
  /// The path speed of this step from its own speed, or standing where it must.
  void walk();
  /// The idle growl, heard only near the view; it re-arms itself every 10 to 20 seconds.
  void growl();
  /// Re-plans its own path (and re-arms alarm 2).
  void change_path();
  /// The steps of a first dying step the kinds combine: a burst of 75 blood particles; the head's
  /// fall line and no longer solid; 4 to 12 gold to the colony with its floating text.
  void bleed();
  void lose_head();
  /// True on the first dying step, which pays and bleeds once.
  bool first_dying_step() const;
  void pay_gold();
  /// Every dying step: a step nearer the end, standing still; `fading` also slides the head off
  /// and fades the body by a thirtieth.
  void dying_step(bool fading = true);
  /// The demons' exit: the path ends and the battalion lets it go.
  void leave_battalion();
  /// The caster's and the gunner's step: walk loaded, fire at a target within 200 pixels and in
  /// sight, stand while reloading, and die.
  void shooter_step(const ShooterRules& rules);
  /// Drawing in shadow style (3 pixels down-left, dark, half alpha), plain style, and the head,
  /// which slides back from the body by `headX` along the facing turned by `headFallDir`.
  void draw_shadow(eng::AssetIndex sprite, double frame) const;
  void draw_plain(eng::AssetIndex sprite, double frame) const;
  void draw_head(eng::AssetIndex sprite, double frame) const;
  /// Shadow, body and head.
  void draw_body_and_head(eng::AssetIndex body, double bodyFrame, eng::AssetIndex head,
                          double headFrame) const;
  /// Wears down a touched structure while the commander lives and takes it as its target.
  void touched_structure(obj_Structure& structure);

 private:
  void hit_by_sword(obj_PlayerMeleeCone& cone);
  void hit_by_shot(obj_Projectile& shot);
  void touched_area_effect(obj_AoE& effect);
  void touched_pulse(obj_TowerPulse& pulse);
  /// A splash of 1 to `number` puddles in every puddle controller.
  void splash(double size, double largest) const;
  void refresh_target();   ///< alarm 8
  void join_battalion();   ///< alarm 7
  void end_root() { immobilized = 0; }  ///< alarm 5
  void probe_path();       ///< alarm 4
};

/// The kind's set-up after the parent's Create, on the new instance: health and experience grow
/// by one a dawn; `precise` weighs distance once instead of one and a half times in its target
/// ranking; the first target is ranked.
void scr_setup_enemy(obj_Enemy& self, double health, double speed, double xp, bool precise);

/// Groups the three older demon kinds so that what addresses demons reaches all of them.
class obj_Demon : public obj_Enemy {};

/// The demon foot soldier: walks with its battalion, wears down what it touches and loses its
/// head when it dies.
class obj_Soldier : public obj_Demon {
 public:
  void create() override;
  void destroy() override;
  void step() override;
  void draw() override;
  static void events(eng::EventTable<obj_Soldier>& t);
};

/// The demon caster: a slow exploding missile at targets within 200 pixels and in sight, then it
/// stands for the 3 to 5 seconds of its reload. It ranks its target again every second.
class obj_RangedEnemy : public obj_Demon {
 public:
  void create() override;
  void destroy() override;
  void step() override;
  void draw() override;
  static void events(eng::EventTable<obj_RangedEnemy>& t);

 private:
  void reloaded() { canShoot = 1; }  ///< alarm 1
  void rank_every_second();          ///< alarm 6
  void met_soldier(obj_PlayerSoldier&) {}
};

/// The demon bomber: every three seconds a bio pulse around itself when the commander or a
/// friendly unit is within `maxRadius`.
class obj_Bomber : public obj_Demon {
 public:
  double tail_index = 0;   ///< tail animation counter, 0 to 20
  double maxRadius = 128;  ///< pixels: the reach of its check and of its pulse
  double inRange = 0;      ///< 1 when the last check found someone

  void create() override;
  void destroy() override;
  void step() override;
  void draw() override;
  static void events(eng::EventTable<obj_Bomber>& t);

 private:
  void pulse_check();  ///< alarm 1
  void met_soldier(obj_PlayerSoldier&) {}
};

/// The Zezeru axe warrior: its attack animation while it stands, touches a structure or is within
/// 32 pixels of its target.
class obj_ZezeruMelee : public obj_Enemy {
 public:
  void create() override;
  void destroy() override;
  void step() override;
  void draw() override;
  static void events(eng::EventTable<obj_ZezeruMelee>& t);

 private:
  void show_attack();
  void touched_structure_swinging(obj_Structure& structure);
  void fall() { instance_destroy(); }  ///< alarm 6: the death animation is over
};

/// The Zezeru gunner: quick bullets at the nearer of the commander and the nearest structure,
/// half a second apart.
class obj_ZezeruRanged : public obj_Enemy {
 public:
  void create() override;
  void destroy() override;
  void step() override;
  void draw() override;
  static void events(eng::EventTable<obj_ZezeruRanged>& t);

 private:
  void reloaded() { canShoot = 1; }  ///< alarm 1
  void aim_at_nearer();              ///< alarm 6
  void met_soldier(obj_PlayerSoldier&) {}
};

/// The Zezeru shaman: keeps a warrior or gunner as its companion and restores the weakest living
/// member of its battalion to full health when it is within `range` and in sight.
class obj_ZezeruShaman : public obj_Enemy {
 public:
  double range = 200;   ///< pixels
  double fireRate = 0;  ///< steps from a heal to the next check

  void create() override;
  void destroy() override;
  void step() override;
  void draw() override;
  static void events(eng::EventTable<obj_ZezeruShaman>& t);

 private:
  /// The nearest warrior, or a gunner when it is strictly nearer (or there is no warrior).
  void choose_companion();
  void heal_check();  ///< alarm 1
  void idle() {}      ///< alarm 6
  void met_soldier(obj_PlayerSoldier&) {}
};

}  // namespace game
