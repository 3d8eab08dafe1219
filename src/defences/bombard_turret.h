// The bombard turret, whose blasts fall on the nearest data-driven enemy.
#pragma once

#include "defences/turret.h"
#include "engine/object.h"

namespace game {

/// The bombard turret: every 15 seconds, when loaded, it drops a blast on the nearest
/// data-driven enemy if that one is in range and sight. Enemy buildings are never its targets.
class obj_ImmTurret : public GunTurret {
 public:
  double canShoot = 1;    ///< 0 from a blast until it has reloaded
  double reloadTime = 0;  ///< steps; also the time between two searches
  void create() override;
  void step() override;
  static void events(eng::EventTable<obj_ImmTurret>& t);

 private:
  void search();                   ///< alarm 0
  void reload() { canShoot = 1; }  ///< alarm 1
};

}  // namespace game
