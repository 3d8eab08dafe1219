// The enemy's walls: the demon wall, the wall enemy, the Zezeru wall and the rubble block that
// closes a road. Each stands on one 32-pixel cell, closes it to every battalion while it stands and
// falls to the shots of every side but one.
#pragma once

#include "construction/structure.h"
#include "enemy_command/zezeru_buildings.h"  // obj_ZezeruStructure, the walls' parent

namespace game {

class obj_PlayerMeleeCone;
class obj_Projectile;

/// How one kind of enemy wall stands and falls.
struct EnemyWallKind {
  const char* title;
  const char* desc;
  double health;
  double shadSize;
  bool snaps;             ///< its position is rounded to the cell grid at creation
  double passesFaction;   ///< the side whose shots fly through it untouched
  double swordWear;       ///< hit points a step while the sword's swing is within 4 pixels; 0 none
  bool damageFrames;      ///< shows its wear in four frames
  double targetPriority;  ///< set after the parent's create, which gives every enemy building 1
};

/// What every enemy wall does on top of its object parent (`Parent`): its set-up and path-grid
/// mark, the step (sword wear, damage frame, the fall) and the shots it takes. A kind gives its
/// values in `kind()` and registers `hit` through `wall_events`.
template <class Parent>
class EnemyWall : public Parent {
 public:
  void create() override;
  void destroy() override;
  void step() override;

 protected:
  [[nodiscard]] virtual const EnemyWallKind& kind() const = 0;
  void hit(obj_Projectile& shot);
  template <class Self>
  static void wall_events(eng::EventTable<Self>& t);
};

/// A demon wall segment: demon shots pass through it; the sword wears it down.
class obj_DemonWall : public EnemyWall<obj_ZezeruStructure> {
 public:
  obj_DemonWall() { faction = 1; }
  static void events(eng::EventTable<obj_DemonWall>& t);

 protected:
  [[nodiscard]] const EnemyWallKind& kind() const override;
};

/// The demon wall that Zezeru shots pass through and demon shots hurt, though it is the demons'.
class obj_WallEnemy : public EnemyWall<obj_ZezeruStructure> {
 public:
  obj_WallEnemy() { faction = 1; }
  static void events(eng::EventTable<obj_WallEnemy>& t);

 protected:
  [[nodiscard]] const EnemyWallKind& kind() const override;
};

/// The Zezeru wall: it glows with a Zezeru light, a shot at it alerts the Zezeru before it takes
/// the damage, and it leaves rubble when it falls. The sword hurts it only by touching it.
class obj_ZezeruWall : public EnemyWall<obj_ZezeruStructure> {
 public:
  eng::InstanceId light = eng::noone;  ///< its obj_ZezeruLight

  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_ZezeruWall>& t);

 protected:
  [[nodiscard]] const EnemyWallKind& kind() const override;

 private:
  void alert_then_hit(obj_Projectile& shot);
};

/// A rubble block closing a road: the Zezeru's (`faction` 2), so their shots pass it; one frame,
/// no alert.
class obj_DestructableRubble : public EnemyWall<obj_EnemyStructure> {
 public:
  obj_DestructableRubble() { faction = 2; }
  static void events(eng::EventTable<obj_DestructableRubble>& t);

 protected:
  [[nodiscard]] const EnemyWallKind& kind() const override;
};

}  // namespace game
