// The mission structures of the player's side: the barricade on the roads and the allied huts and
// refugee tents the player must defend.
#pragma once

#include "construction/structure.h"
#include "engine/object.h"

namespace game {

class obj_Projectile;

/// The barricade: one cell closed to every battalion until the commander hacks it down (5 hit
/// points a step while his swing touches it) or enemy shots wear it away. Never repaired.
class obj_PDestructableRubble : public obj_Structure {
 public:
  double isWall = 0;
  void create() override;
  void destroy() override;
  /// The swing's damage and the fall; not the parent's step, so no repair tick.
  void step() override;
  static void events(eng::EventTable<obj_PDestructableRubble>& t);

 private:
  void shot(obj_Projectile& shot);
};

/// A building the mission gives the player to defend: each one destroyed, however, counts on the
/// objective panel. Its footprint is closed to battalions that go round walls.
class obj_DefensiveObjective : public obj_Structure {
 public:
  double isWall = 0;
  void destroy() override;
  /// The parent's step, then the fall at 0 hit points.
  void step() override;

 protected:
  void set_up(double health, const char* title, const char* desc, double targetPriority);
};

/// An allied Zezeru hut, with its own light.
class obj_DefensiveAlliedZezeruHut : public obj_DefensiveObjective {
 public:
  void create() override;
  void destroy() override;
};

/// A refugee tent.
class obj_DefensiveTent : public obj_DefensiveObjective {
 public:
  void create() override;
  void destroy() override;
};

/// The old portal to the enemy ship: enemies are drawn to it above all, it closes its cell to
/// every battalion and swirls with particles while on screen. Nothing repairs it and its hit
/// points running out do not end it; only a demolition or its unfinished plot does.
class obj_AscensionPortal : public obj_Structure {
 public:
  double isWall = 0;
  void create() override;
  void destroy() override;
  /// The swirl; not the parent's step, so no repair tick.
  void step() override;
};

}  // namespace game
