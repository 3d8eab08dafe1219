// Objective collectables: map objects the commander picks up for a mission objective. The only
// kind is the portal fragment, which glows faintly and counts toward the objective panel's pieces.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

/// The parent of the collectables; it adds nothing to the shadow caster.
class obj_ObjectiveCollectable : public obj_Shadowable {};

/// Opened by a right-click close by, like a source, and taken at the next step while the commander
/// stays near: "Part collected!", a crate sound and one more piece on the objective panel. It
/// blocks its cell in the enemies' path grids while it lies there.
class obj_ObjectivePortalFragment : public obj_ObjectiveCollectable, public NodeFlags {
 public:
  double xOffset = 0, yOffset = 0;  ///< drawing jitter, whole pixels from -3 to 3
  double resBank = 1;
  double resGive = 1;
  eng::InstanceId textEmitter = eng::noone;
  eng::InstanceId light = eng::noone;  ///< its glow
  double isWall = 0;

  void create() override;
  void destroy() override;
  void step() override;
  void draw() override;
  void right_released() override;
  static void events(eng::EventTable<obj_ObjectivePortalFragment>& t);
  void allow() { canThresk = 1; }  ///< alarm 0 (nothing arms it)
  void cool_down();                ///< alarm 2

 private:
  void collect();
  void take();
};

}  // namespace game
