// The explosive barrel.
#pragma once

#include "construction/structure.h"
#include "engine/object.h"

namespace game {

class obj_Projectile;

/// The explosive barrel: worn down by generic enemies beside it and by every shot, it burns a
/// short fuse at 0 hit points and leaves the player's explosion, which spares the player's side.
/// Every destruction explodes, a demolition too.
class obj_Barrel : public obj_Structure {
 public:
  void create() override;
  /// Contact damage, then the fuse.
  void step() override;
  void destroy() override;
  /// The intact frame above half health, the damaged one below.
  void draw() override;
  static void events(eng::EventTable<obj_Barrel>& t);

 private:
  void fuse_out() { instance_destroy(); }  ///< alarm 0
  void shot(obj_Projectile& shot);
};

}  // namespace game
