// The portal disabler, which keeps demon portals from opening near it.
#pragma once

#include "construction/structure.h"

namespace game {

/// Keeps demon portals from opening within `disableRange` cells of its corner; only the disabler
/// nearest to a portal spot has a say (portal_spot_shut).
class obj_PortalDisabler : public obj_PlayerBuilding {
 public:
  double disableRange = 10;  ///< 32-pixel cells
  void create() override;
  /// Half as strong again, rounded up, and 5 cells more reach; a new picture up to level 4.
  void upgrade() override;
  void step() override;
  /// The square it guards while selected, then itself.
  void draw() override;
  void destroy() override;
};

/// Whether a portal may not open on the 32-pixel spot whose top-left corner is (x, y): true when
/// the spot's middle lies within 32 x `disableRange` pixels of the corner of the disabler nearest
/// to it. With no disabler on the map no spot is shut.
bool portal_spot_shut(double x, double y);

}  // namespace game
