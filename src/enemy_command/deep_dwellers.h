// The deep dwellers' infestation: the mother tree that sends their battalions, the growths that
// strike what comes near and spread around themselves, the decorative roots with their withering,
// and the electrified pulse that drains whatever it touches.
#pragma once

#include <string>

#include "construction/structure.h"
#include "engine/audio.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "engine/tiles.h"
#include "game/combatant.h"
#include "game/game_object.h"

namespace game {

class obj_AoE;
class obj_Fish;
class obj_Player;
class obj_PlayerMeleeCone;
class obj_Projectile;
class obj_TowerPulse;

/// Where a deep-dweller growth last tried to spread: the spot drawn and the ground tile there.
struct GrowthSpreading {
  double spawnX = 0, spawnY = 0;
  eng::TileId tile = -1;
  double tx = 0, ty = 0;  ///< the tile's place in its tile set
  double minDistanceFromNeighbors = 1;  ///< cells kept free between growths
};

/// What the tree and the growths show the HUD and take from the commander's sword.
struct DeepDwellerFields {
  double startHealth = 1;
  std::string title, desc;
  eng::AssetIndex sprite = eng::noone;  ///< the info box's picture
  eng::DsId buttonList = eng::noone;
  eng::InstanceId healthBar = eng::noone;
};

/// The mother tree of the deep dwellers. Every `spawnSpeed` steps while it lives it sends a
/// battalion of three deep dwellers from below its bottom edge, when a way to the commander is
/// open. Its alarm 1, armed from outside, spreads one growth. At 0 hit points it dies, taking
/// every growth of the room with it, and stays standing, dimmed, until the room ends.
class obj_DeepDwellerTree : public obj_EnemyTargetable,
                            public GrowthSpreading,
                            public DeepDwellerFields {
 public:
  obj_DeepDwellerTree() { faction = 3; }
  double alive = 1;       ///< 0 from its death on
  double maxRoots = 100;  ///< the growths spread while fewer of them stand
  eng::DsId rootGrid = eng::noone;  ///< never set; read by the mineable rock
  double spawnSpeed = 2700;         ///< steps between battalions
  eng::InstanceId target = eng::noone;  ///< the commander's object, for the path test
  eng::InstanceId newBat = eng::noone;  ///< the last battalion it sent

  void create() override;
  /// The death: once, at 0 hit points or below.
  void step() override;
  void draw() override;
  void mouse_enter() override;
  void mouse_leave() override;
  static void events(eng::EventTable<obj_DeepDwellerTree>& t);
  double full_health() const override { return startHealth; }
  /// The targetable's health and its title.
  void read_hud(HudReadings& readings) const override;

 private:
  void spread();          ///< alarm 1
  void send_battalion();  ///< alarm 3
  void hit_by_sword(obj_PlayerMeleeCone& cone);
  void hit_by_shot(obj_Projectile& shot);
};

/// A growth: it strikes the nearest prey within 64 pixels of its middle (the commander, a unit or
/// a structure, chosen every four seconds) at most once a second, spreads every `expansionSpeed`
/// steps while a mother tree stands and the growths are fewer than the tree's cap, and at 0 hit
/// points plays its death and pays the colony `goldGive`. Its `immobilized` is 1 once rooted by an
/// area effect; nothing of its own frees it, and it never moves anyway.
class obj_DeepDwellerGrowth : public obj_EnemyTargetable,
                              public Combatant,
                              public GrowthSpreading,
                              public DeepDwellerFields {
 public:
  obj_DeepDwellerGrowth() { faction = 3; }
  double startSpeed = 0, moveSpeed = 0;
  double attackSpeed = 90;  ///< steps before the first attack check
  double goldGive = 0;      ///< the bounty of a kill
  double canShoot = 1;
  double expansionSpeed = 450;  ///< steps between spreading tries
  double targetScanRate = 120;  ///< steps between target scans
  eng::AssetIndex walkingSprite = -1, standingSprite = -1, deathSprite = -1;
  eng::AssetIndex skillSprite0 = -1, skillSprite1 = -1, skillSprite2 = -1;
  eng::AssetIndex walkingSkillSprite0 = -1, walkingSkillSprite1 = -1, walkingSkillSprite2 = -1;
  double animationImageSpeed = 0.5;
  eng::AudioEmitterId audioEmitter = -1;  ///< owned; nothing plays on it

  void create() override;
  /// The bounty when killed; the bar, box, emitter and skills always.
  void destroy() override;
  /// The start of dying, unless the game is paused.
  void step() override;
  void animation_end() override;
  /// A faint shadow below and to the left, then the growth.
  void draw() override;
  void mouse_enter() override;
  void mouse_leave() override;
  static void events(eng::EventTable<obj_DeepDwellerGrowth>& t);
  double full_health() const override { return startHealth; }
  /// The targetable's health and its title.
  void read_hud(HudReadings& readings) const override;

 private:
  void attack_check();  ///< alarm 0
  void spread();        ///< alarm 1
  void scan_targets();  ///< alarm 2
  void hit_by_sword(obj_PlayerMeleeCone& cone);
  void hit_by_shot(obj_Projectile& shot);
  void touched_area_effect(obj_AoE& effect);
  void touched_pulse(obj_TowerPulse& pulse);
};

/// A root of the infestation: it grows once, lays its root tile on the ground-tile layer and ten
/// seconds after its creation withers into an obj_DeepDwellerRootDeath.
class obj_DeepDwellerRoot : public GameObject {
 public:
  void create() override;
  void animation_end() override;
  static void events(eng::EventTable<obj_DeepDwellerRoot>& t);

 private:
  void wither();  ///< alarm 0
};

/// A withering root: it takes away whatever ground tile lies at its place and stays, withered,
/// until the room ends.
class obj_DeepDwellerRootDeath : public GameObject {
 public:
  void create() override;
  void animation_end() override;
};

/// An electrified patch that lives three quarters of a second, taking 1 a step from the health of
/// the commander and of every structure and unit it touches (units and the commander bleed) and
/// from the food of fish. The map's placeholder trees hold no wood, so it leaves them alone.
class obj_DeepDwellerPulse : public GameObject {
 public:
  void create() override;
  static void events(eng::EventTable<obj_DeepDwellerPulse>& t);

 private:
  void expire() { instance_destroy(); }  ///< alarm 0
  void drain_fish(obj_Fish& fish);
  void drain_structure(obj_Structure& structure);
  void drain_commander(obj_Player& commander);
};

/// One spreading try around the caller (the tree or a growth): a spot of the 9 x 9 grid of
/// 32-pixel steps around it becomes a growth when nothing blocks it or the way to it, its ground
/// is not the one tile growths avoid, and no growth lies within `minDistance` cells. The spot and
/// the tile found there are left in the caller's spreading fields.
void expand_growths(eng::Instance& self, GrowthSpreading& spreading, double minDistance);
template <class Caller>
void scr_deep_dweller_expand_growths(Caller& self, double minDistance) {
  expand_growths(self, self, minDistance);
}

}  // namespace game
