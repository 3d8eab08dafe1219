// Weapons that act on everything inside a circle: the orb that bursts into a one-step area effect
// rooting the enemies it touches, the bio pulse that grows from its centre and hurts the
// commander and every friendly unit inside it at every step, and the towers' pulses that what
// they touch takes its damage from.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_Enemy;
class obj_RockWall;

/// An invisible circle that lives one step. The enemies that touch it apply its condition to
/// themselves in their own collision events (scr_apply_area_effect).
class obj_AoE : public GameObject {
 public:
  double faction = 0;    ///< the side that made it; faction 1 (demons) acts on nobody
  double condition = 0;  ///< 0 roots; other values do nothing
  double strength = 0;   ///< carried from the orb; nothing reads it

  void create() override;
  static void events(eng::EventTable<obj_AoE>& t);

 private:
  void expire() { instance_destroy(); }
};

/// Flies straight at the nearest data-driven enemy's position of the moment it is made, and
/// bursts into an area effect on an older-kind enemy (unless it is a demon's own), on rock or
/// after three seconds.
class obj_AoEOrb : public GameObject {
 public:
  double faction = 0;
  double condition = 0;
  double strength = 0;
  double size = 1;  ///< the scale of the effect it leaves (1: 32 pixels across)

  void create() override;
  /// However it ends, it leaves its area effect where it is.
  void destroy() override;
  static void events(eng::EventTable<obj_AoEOrb>& t);

 private:
  void expire() { instance_destroy(); }
  void hit_enemy(obj_Enemy&);
  void hit_rock(obj_RockWall&) { instance_destroy(); }
};

/// A ring growing by `growSpeed` a step up to `maxRadius`; it hurts the commander (not while he
/// rolls) and every friendly unit whose box lies within `radius` of its centre, at every step,
/// the step it ends included. No faction test: it always hurts the player's side.
class obj_BioPulse : public GameObject {
 public:
  double radius = 32;      ///< pixels
  double growSpeed = 5;    ///< pixels and degrees a step
  double maxRadius = 128;  ///< pixels; its creator sets its own
  double damage = 10;      ///< each step, from each victim inside

  void create() override;
  void step() override;
  /// The animation follows the growth.
  void draw() override;
};

/// The damage area of a pulser: a 128-pixel square for three steps; the enemies take its `damage`
/// in their own collision.
class obj_TowerPulse : public GameObject {
 public:
  double damage = 1;
  void create() override;
  static void events(eng::EventTable<obj_TowerPulse>& t);

 private:
  void expire() { instance_destroy(); }
};

/// The demon tower's pulse: a disc of radius 64 round its position for three steps. It deals
/// nothing itself: what it touches on the player's side takes its own damage.
class obj_TowerPulseEnemy : public GameObject {
 public:
  void create() override;
  static void events(eng::EventTable<obj_TowerPulseEnemy>& t);

 private:
  void expire() { instance_destroy(); }  ///< alarm 0
};

/// Creates an area effect at (x, y) with both scales set to `scale`. Returns 0.
double scr_create_aoe(double x, double y, double scale, double faction, double condition,
                      double strength);

/// What an enemy does on touching an area effect: unless it is a demons' effect, condition 0
/// roots it (`immobilized` 1, its path ended, alarm 5 at two seconds). Returns 0.
template <class Enemy>
double scr_apply_area_effect(Enemy& self, const obj_AoE& effect);

}  // namespace game

#include "engine/math.h"
#include "engine/rooms.h"

namespace game {

template <class Enemy>
double scr_apply_area_effect(Enemy& self, const obj_AoE& effect) {
  constexpr double kDemons = 1;
  constexpr double kRootSeconds = 2;
  if (eng::real_eq(effect.faction, kDemons) || !eng::real_eq(effect.condition, 0)) return 0;
  self.immobilized = 1;
  self.path_end();
  self.alarm[5] = eng::room_speed * kRootSeconds;
  return 0;
}

}  // namespace game
