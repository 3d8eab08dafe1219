// Wildlife: herds of beetles and deer that wander around the spot their spawner marks, bleed
// when hit and feed the colony when killed.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "world/barrier.h"

namespace game {

class obj_Projectile;
class obj_PlayerMeleeCone;

/// What one kind of animal is.
struct AnimalKind {
  double startHealth;
  double startSpeed;  ///< pixels per step
  double foodGive;    ///< food for the stock when it is killed
  const char* title;
  const char* desc;
};

/// A wild animal (faction 5). It never attacks and never flees; its herd tick, once a second,
/// walks it around its herd leader, and a hit only stops it until the next tick, at which it dies
/// when its hp is gone. Its Create and Destroy replace the inherited ones: it is never in the
/// shadow chunks and carries none of the targetable's levels.
class WildAnimal : public obj_EnemyTargetable {
 public:
  double startHealth = 1;
  double startSpeed = 0;  ///< pixels per step
  double moveSpeed = 0;   ///< the speed each tick walks at
  double spd = 0;         ///< the speed of the current walk, pixels per step
  double originAtCenter = 1;
  double foodGive = 0, woodGive = 0, goldGive = 0;
  double wanderx = 0, wandery = 0;  ///< the spot it heads for while near its leader
  double timer = 0;                 ///< near ticks left before a new spot is drawn
  double wander_radius = 75;        ///< pixels from the leader on each axis
  eng::InstanceId herd_leader = eng::noone;
  eng::AssetIndex path = -1;  ///< its own path, reused for every walk
  eng::InstanceId healthBar = eng::noone;
  std::string title, desc;
  eng::AssetIndex sprite = eng::noone;
  eng::DsId buttonList = eng::noone;
  eng::InstanceId textEmitter = eng::noone;

  void create() override;
  /// Killed (hp at 0 or below): its food into the stock with a floating amount. Its bar, box and
  /// path go with it in any case.
  void destroy() override;
  void room_end() override;
  void mouse_enter() override;
  void mouse_leave() override;
  /// A dark shadow a pixel down and left, then itself, turned to where it walks.
  void draw() override;
  double full_health() const override { return startHealth; }
  double centred_origin() const override { return originAtCenter; }
  /// Its hit points against startHealth, whatever that is, and its title.
  void read_hud(HudReadings& readings) const override;

  /// The same numbered events for both kinds.
  template <class Kind>
  static void events(eng::EventTable<Kind>& t) {
    t.alarm(0, &WildAnimal::herd_tick);
    t.template collision<obj_PlayerMeleeCone>(&WildAnimal::hit_by_sword);
    t.template collision<obj_Projectile>(&WildAnimal::hit_by_shot);
  }
  /// Alarm 0, every second: it dies when its hp is gone, else it walks with its herd.
  void herd_tick();
  void hit_by_sword(obj_PlayerMeleeCone& cone);
  void hit_by_shot(obj_Projectile& shot);

 protected:
  explicit WildAnimal(const AnimalKind& kind) : m_kind(kind) { faction = 5; }

 private:
  const AnimalKind& m_kind;
};

class obj_AmbientBeetle : public WildAnimal {
 public:
  obj_AmbientBeetle();
};

class obj_AmbientDeer : public WildAnimal {
 public:
  obj_AmbientDeer();
};

/// One tick of an animal's wandering: near the leader it walks to its wander spot and now and then
/// draws a new free one within `radius` on each axis; strayed, it heads back to the leader.
void scr_herd(WildAnimal& self, eng::InstanceId leader, double radius, double speed);

/// A herd's spawner: it makes its animals when created and stays, unseen, as their centre.
class obj_AmbientHerd : public GameObject {};

class obj_AmbientHerdBeetle : public obj_AmbientHerd {
 public:
  void create() override;
};

class obj_AmbientHerdDeer : public obj_AmbientHerd {
 public:
  void create() override;
};

}  // namespace game
